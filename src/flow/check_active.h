#pragma once
// A level-map button like CheckUnlock, with three differences: it unlocks when its object is
// created, level 1 is always unlocked, and the end of a highlight turn is ignored while paused
// (and logged as "next" or "reload").
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class CheckActive : public Component {
 public:
  static void describe(ClassBuilder<CheckActive>& c);

  int level = 0;
  Handle<Animator> ani_BT1;     // level 1's button
  Handle<Animator> ani_BTNext;  // the next level's button

  void FinishAnimation();

  void awake() override;
};

}  // namespace pimble
