#pragma once
// A level-map button: unlocked before its first frame when "UnlockLevel<level>" is 1, and one
// turn of the highlight walk along the unlocked levels.
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class CheckUnlock : public Component {
 public:
  static void describe(ClassBuilder<CheckUnlock>& c);

  int level = 0;
  Handle<Animator> myAni;
  Handle<Animator> NextAni;     // the next level's button
  Handle<Animator> FirstLevel;  // level 1's button

  // End of this button's highlight (its animation calls it): the turn passes to the next
  // level when that one is unlocked, else back to level 1. Runs while paused too.
  void NextLevelEff();

  void start() override;
};

}  // namespace pimble
