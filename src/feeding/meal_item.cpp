/*
 * Holds the steps food and drink share; a subclass starts with flyTo and ends with stopConsuming,
 * then leave.
 */
#include "feeding/meal_item.h"

#include "audio/sound_effect.h"
#include "cleaning/care_step.h"
#include "feeding/control_eat.h"
#include "engine/animation/animation.h"
#include "engine/scene/engine.h"
#include "engine/animation/tween.h"

namespace pimble {

void MealItem::flyTo(Vec3 mouth, float seconds, std::function<void()> arrived) {
  engine().tweens().move(object(), mouth, seconds, Ease::OutQuad, std::move(arrived), this);
}

void MealItem::setMouth(int state) {
  if (MouthAni) MouthAni->setInteger("state", state);
}

void MealItem::stopConsuming() {
  setMouth(0);
  if (ControlEat) ControlEat->IsEatting = false;
  // Has to come before leave, which uses the same SoundPlay for the finishing sound that a later
  // stop could cut off.
  if (SoundPlay) SoundPlay->StopAudioEffect();
}

void MealItem::leave(Vec3 mouth) {
  care::spawnEffect(engine(), EffDone, mouth);
  care::playFinishingSound(SoundPlay.get());
  engine().destroy(&object());
}

}  // namespace pimble
