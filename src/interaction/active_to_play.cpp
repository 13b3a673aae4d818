#include "interaction/active_to_play.h"

#include "interaction/sound_guard.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void ActiveToPlay::describe(ClassBuilder<ActiveToPlay>& c) {
  c.field("Help", &ActiveToPlay::Help)
      .field("ActiveAnimator", &ActiveToPlay::ActiveAnimator)
      .field("StateAction", &ActiveToPlay::StateAction)
      .field("IsPlayAudioAwake", &ActiveToPlay::IsPlayAudioAwake)
      .field("audioAwake", &ActiveToPlay::audioAwake)
      .field("audio_active", &ActiveToPlay::audio_active);
  c.method("Active", &ActiveToPlay::Active).method("PlayAudioAwake", &ActiveToPlay::PlayAudioAwake);
}

void ActiveToPlay::start() {
  if (IsPlayAudioAwake) PlayAudioAwake();
}

void ActiveToPlay::PlayAudioAwake() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audioAwake, {});
}

void ActiveToPlay::Active() {
  if (engine().paused()) {
    // A step that ends during the pause (a release over the quit dialog) hands over once the
    // game goes on: deferred calls wait out the pause.
    invoke("Active", 0);
    return;
  }
  if (Help) Help->setActive(true);
  if (auto* collider = object().getComponent<Collider2D>()) collider->setEnabled(true);
  if (ActiveAnimator) {
    if (auto* animator = object().getComponent<Animator>()) {
      animator->setEnabled(true);
      animator->setInteger("state", StateAction);
    }
  }
  // Showing the hint runs its object's own calls, which may pause the game.
  if (!engine().paused()) playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_active, {});
}

}  // namespace pimble
