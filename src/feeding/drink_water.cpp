/*
 * Runs a drink through its timed steps: the flight, the drinking, then the clean-up that frees the
 * busy flag and removes the item.
 */
#include "feeding/drink_water.h"

#include "audio/sound_effect.h"
#include "feeding/control_eat.h"
#include "engine/animation/animation.h"

namespace pimble {

void DrinkWater::describe(ClassBuilder<DrinkWater>& c) {
  c.field("TargetMouth", &DrinkWater::TargetMouth);
  describeMeal(c);
  c.method("FinishDrink", &DrinkWater::FinishDrink);
}

void DrinkWater::start() { flyTo(TargetMouth, kFlightSeconds, [this] { Drinking(); }); }

void DrinkWater::Drinking() {
  setMouth(1);
  if (SoundPlay) SoundPlay->PlayAudioDrink();
  if (auto* cup = object().getComponent<Animator>()) cup->setInteger("state", 1);
  // Called back by name, so the string has to match the one registered in describe.
  invoke("FinishDrink", kDrinkingSeconds);
}

void DrinkWater::FinishDrink() {
  stopConsuming();
  leave(TargetMouth);
}

}  // namespace pimble
