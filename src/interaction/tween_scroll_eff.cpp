/*
 * The scene start and the registered method share one world-space move, which reads the marker's
 * position once per call and does nothing without a marker.
 */
#include "interaction/tween_scroll_eff.h"

#include "engine/scene/engine.h"
#include "engine/animation/tween.h"

namespace pimble {

void TweenScrollEff::describe(ClassBuilder<TweenScrollEff>& c) {
  c.field("Target", &TweenScrollEff::Target).field("TimeSroll", &TweenScrollEff::TimeSroll);
  c.method("Scroll", &TweenScrollEff::Scroll);
}

void TweenScrollEff::Scroll() {
  if (Target) engine().tweens().move(object(), Target->position(), TimeSroll, Ease::OutQuad, {}, this);
}

}  // namespace pimble
