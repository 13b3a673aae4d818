#pragma once
// The silent press button: no click sound, no hint, no privacy block, and it takes clicks while
// the game is paused (its animation and message then wait for the game to resume). It can stop
// the object's own idle animation first.
#include "interaction/press_spring.h"

namespace pimble {

class TweenPress2 : public PressSpring {
 public:
  static void describe(ClassBuilder<TweenPress2>& c);

  bool DisableAnimator = false;

  void Press();

  void onPointerClick() override { Press(); }
};

}  // namespace pimble
