/*
 * Chains shrink, PressUp and CallBack by delayed calls; with timeEff 0.1 the message goes out
 * about 0.2 s after the click.
 */
#include "interaction/press_spring.h"

#include "engine/scene/engine.h"
#include "engine/animation/tween.h"

namespace pimble {

void PressSpring::shrink() {
  engine().tweens().scale(object(), {0.8f, 0.8f, 1}, timeEff, Ease::OutQuad, {}, this);
  invoke("PressUp", timeEff);
}

void PressSpring::PressUp() {
  engine().tweens().scale(object(), {1, 1, 1}, timeEff, Ease::OutQuad, {}, this);
  invoke("CallBack", timeEff);
}

void PressSpring::CallBack() {
  // Cleared before sending, so the receiver already sees isPressing() as false.
  IsPress = false;
  if (EnableCallback && OJCallback) engine().sendMessage(*OJCallback, MessageCallback);
}

}  // namespace pimble
