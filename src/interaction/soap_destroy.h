#pragma once
// A foam bubble that a rinsing step washes away: each frame in which the step raised IsDestroy,
// the bubble shrinks by 0.01, and it goes once its x scale is 0.6 or less.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoapDestroy : public Component {
 public:
  static void describe(ClassBuilder<SoapDestroy>& c);

  bool IsDestroy = false;

  void update() override;
};

}  // namespace pimble
