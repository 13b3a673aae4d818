#pragma once
// On the shampoo bottle: when it starts touching the hair, the pouring action takes its place and
// the bottle is hidden. The detecting collider is the bottle's own, which DrapItem switches off
// during every glide home, so a bottle sliding home over the hair pours nothing.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Collider2D;

class DrapDaugoi : public Component {
 public:
  static void describe(ClassBuilder<DrapDaugoi>& c);

  Handle<Collider2D> Target;
  Handle<Object> ActionDaugoi;

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace pimble
