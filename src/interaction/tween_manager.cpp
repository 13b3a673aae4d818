/*
 * Both public moves optionally start a sound and then hand over to one slide helper, which runs a
 * local-position tween and acts on arrival. The way back relies on the place that awake stored, so
 * awake has to run before any return. Both directions take TimeMove seconds.
 */
#include "interaction/tween_manager.h"

#include "interaction/sound_guard.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace pimble {

void TweenManager::describe(ClassBuilder<TweenManager>& c) {
  c.field("posNew", &TweenManager::posNew)
      .field("TimeMove", &TweenManager::TimeMove)
      .field("easeType", &TweenManager::easeType)
      .field("PlaySoundMoveTo", &TweenManager::PlaySoundMoveTo)
      .field("PlaySoundMoveBack", &TweenManager::PlaySoundMoveBack)
      .field("audio_moveto", &TweenManager::audio_moveto)
      .field("audio_moveback", &TweenManager::audio_moveback);
  c.method("MoveToNewPosition", &TweenManager::MoveToNewPosition)
      .method("MoveBackPositionDefault", &TweenManager::MoveBackPositionDefault)
      .method("SetPositionDefault", &TweenManager::SetPositionDefault)
      .method("PlaySoundMoveToEffect", &TweenManager::PlaySoundMoveToEffect)
      .method("PlaySoundMoveBackEffect", &TweenManager::PlaySoundMoveBackEffect);
}

// The flag is tested only here; calling PlaySoundMoveToEffect directly plays the sound whatever
// the flag says.
void TweenManager::MoveToNewPosition(bool des) {
  if (PlaySoundMoveTo) PlaySoundMoveToEffect();
  slide(posNew, easeType, des);
}

void TweenManager::MoveBackPositionDefault(bool des) {
  if (PlaySoundMoveBack) PlaySoundMoveBackEffect();
  slide(posDf, Ease::OutQuad, des);
}

void TweenManager::slide(Vec3 to, Ease ease, bool des) {
  // The callback reads the member on arrival, not the argument of its own call. After
  // MoveToNewPosition(true) and then MoveBackPositionDefault(false), neither arrival still to come
  // destroys the object.
  destroy = des;
  engine().tweens().moveLocal(object(), to, TimeMove, ease, [this] {
    if (destroy) engine().destroy(&object());
  }, this);
}

// Jumps home at once, without a tween or a sound.
void TweenManager::SetPositionDefault() { object().setLocalPosition(posDf); }

void TweenManager::PlaySoundMoveToEffect() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_moveto, {.loop = false, .volume = 1});
}

void TweenManager::PlaySoundMoveBackEffect() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_moveback, {.loop = false, .volume = 1});
}

}  // namespace pimble
