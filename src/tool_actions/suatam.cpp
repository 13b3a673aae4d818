/*
 * Nothing here runs by itself after awake has found the Animator: the steps are methods registered
 * by name in describe and called from outside. RunAnimation starts the animation, and the order
 * and spacing of the other three are set by that animation, not by this code.
 */
#include "tool_actions/suatam.h"

#include "audio/sound_effect.h"
#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "interaction/sound_guard.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace pimble {

void Suatam::describe(ClassBuilder<Suatam>& c) {
  c.field("effSoap", &Suatam::effSoap)
      .field("audioeff", &Suatam::audioeff)
      .field("NextItem", &Suatam::NextItem)
      .field("eff", &Suatam::eff)
      .field("EffPos", &Suatam::EffPos)
      .field("SoundPlay", &Suatam::SoundPlay);
  c.method("RunAnimation", &Suatam::RunAnimation)
      .method("PlayAudio", &Suatam::PlayAudio)
      .method("ShowEffSoap", &Suatam::ShowEffSoap)
      .method("Next", &Suatam::Next);
}

void Suatam::awake() { myAni = object().getComponent<Animator>(); }

void Suatam::RunAnimation() {
  if (myAni) myAni->setInteger("state", 1);
}

void Suatam::PlayAudio() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audioeff, {.loop = false, .volume = 1});
}

void Suatam::ShowEffSoap() {
  if (effSoap) effSoap->setActive(true);
  // The foam is an existing object switched on, while this effect is spawned anew at each call.
  care::spawnEffectAt(engine(), eff, EffPos);
  care::playFinishingSound(SoundPlay.get());
}

void Suatam::Next() {
  // NextItem may be left unset, and then the call does nothing.
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
