#pragma once
// On the cup: when the cup starts touching the mouth the mouth closes, the rinsing action takes
// the cup's place and the cup is hidden. The detecting collider is the cup's own, which DrapItem
// switches off during every glide home, so a cup sliding home over the mouth does nothing.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Collider2D;
class SpriteRenderer;
struct Sprite;

class DrapCocnuoc : public Component {
 public:
  static void describe(ClassBuilder<DrapCocnuoc>& c);

  Handle<Collider2D> Target;
  Handle<Object> Action;
  Handle<SpriteRenderer> MouthRender;
  std::shared_ptr<Sprite> imgMouthDf;

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace pimble
