/*
 * Guards against a second press, optionally resets the pose, then starts the inherited shrink.
 */
#include "interaction/tween_press2.h"

#include "engine/animation/animation.h"

namespace pimble {

void TweenPress2::describe(ClassBuilder<TweenPress2>& c) {
  describeSpring(c);
  c.field("DisableAnimator", &TweenPress2::DisableAnimator);
  c.method("Press", &TweenPress2::Press);
}

void TweenPress2::Press() {
  if (IsPress) return;
  if (DisableAnimator) {
    // The animator goes off first, so that it can't overwrite the scale and rotation set next.
    if (auto* animator = object().getComponent<Animator>()) animator->setEnabled(false);
    object().setLocalScale({1, 1, 1});
    object().setLocalRotation(0);
  }
  IsPress = true;
  shrink();
}

}  // namespace pimble
