/*
 * Runs a food item from flight to crumbs, each step started by the end of the tween before it.
 */
#include "feeding/hoaqua.h"

#include "audio/sound_effect.h"
#include "feeding/control_eat.h"
#include "engine/animation/animation.h"
#include "engine/scene/engine.h"
#include "engine/animation/tween.h"

namespace pimble {

namespace {
const char* const kCrumbsName = "Vunthucan";
}

void Hoaqua::describe(ClassBuilder<Hoaqua>& c) {
  c.field("TargetMouth", &Hoaqua::TargetMouth).field("Particle", &Hoaqua::Particle).field("Vunthucan", &Hoaqua::Vunthucan);
  describeMeal(c);
}

// Without a target the item's own position stands in, so it stays where it is and the meal still
// runs to its end.
Vec3 Hoaqua::mouth() const { return TargetMouth ? TargetMouth->position() : object().position(); }

void Hoaqua::start() { flyTo(mouth(), kFlightSeconds, [this] { Eatting(); }); }

void Hoaqua::Eatting() {
  setMouth(1);
  if (Particle) engine().destroy(Particle.get());
  if (SoundPlay) SoundPlay->PlayAudioEat();
  engine().tweens().scale(object(), kEatenScale, kEatingSeconds, Ease::OutQuad, [this] { FinishEat(); }, this);
}

void Hoaqua::FinishEat() {
  stopConsuming();
  // Read again rather than kept from the flight, so crumbs and effect follow a mouth that has
  // moved.
  const Vec3 at = mouth();
  leaveCrumbs(at);
  leave(at);
}

void Hoaqua::leaveCrumbs(Vec3 at) {
  // While a mark is there a new copy could only ever stay hidden, so none is made.
  if (!Vunthucan || engine().find(kCrumbsName)) return;
  Object& crumbs = engine().instantiate(*Vunthucan, at, 0);
  // The find above looks for this name at the next meal, and MealHints looks for it by default.
  crumbs.setName(kCrumbsName);
  crumbs.setActive(true);
}

}  // namespace pimble
