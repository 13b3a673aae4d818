#pragma once
// The padlock on a level-map button that is still locked. It sits as a child of its button,
// with a collider of its own over the button (the button's collider stays off while locked):
// a tap plays a soft "locked" sound and shakes the button side to side, and opens nothing.
// Unlocking the button hides it (unlockLevelButton).
#include <memory>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

struct AudioClip;

class LevelLock : public Component {
 public:
  static void describe(ClassBuilder<LevelLock>& c);

  std::shared_ptr<AudioClip> audioLocked;

  bool isShaking() const { return shaking_; }

  void onPointerClick() override;

 private:
  void shakeStep(size_t step);

  bool shaking_ = false;
  Vec3 rest_;  // the button's place, which every shake returns it to
};

}  // namespace pimble
