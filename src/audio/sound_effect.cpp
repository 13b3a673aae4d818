/*
 * Plays a scene's effects one at a time through the single AudioSource on the same object. The
 * public methods differ mainly in clip and looping, and hand both to play, so a new effect takes
 * over from the one before. Finishing an action is the exception: it picks a random cheer and
 * gives way to whatever is still playing. Looping effects go on until StopAudioEffect or another
 * effect replaces them.
 */
#include "audio/sound_effect.h"

#include "flow/stored_progress.h"
#include "engine/scene/engine.h"
#include "engine/core/random.h"

namespace pimble {

void SoundEffect::describe(ClassBuilder<SoundEffect>& c) {
  c.field("audio_start", &SoundEffect::audio_start)
      .field("audio_Finish", &SoundEffect::audio_Finish)
      .field("audio_xanuoc", &SoundEffect::audio_xanuoc)
      .field("audio_Cap", &SoundEffect::audio_Cap)
      .field("audio_star1", &SoundEffect::audio_star1)
      .field("audio_star2", &SoundEffect::audio_star2)
      .field("audio_eat", &SoundEffect::audio_eat)
      .field("audio_drink", &SoundEffect::audio_drink)
      .field("audio_CapSucess", &SoundEffect::audio_CapSucess)
      .field("audio_DoneAction", &SoundEffect::audio_DoneAction);
  c.method("PlayAudioStart", &SoundEffect::PlayAudioStart)
      .method("PlayAudioStar1", &SoundEffect::PlayAudioStar1)
      .method("PlayAudioStar2", &SoundEffect::PlayAudioStar2)
      .method("PlayAudioCap", &SoundEffect::PlayAudioCap)
      .method("PlayAudioCapSucess", &SoundEffect::PlayAudioCapSucess)
      .method("PlayAudioEat", &SoundEffect::PlayAudioEat)
      .method("PlayAudioDrink", &SoundEffect::PlayAudioDrink)
      .method("PlayAudioXanuoc", &SoundEffect::PlayAudioXanuoc)
      .method("PlayAudioFinishScreen", &SoundEffect::PlayAudioFinishScreen)
      .method("PlayAudioFinishAction", &SoundEffect::PlayAudioFinishAction)
      .method("StopAudioEffect", &SoundEffect::StopAudioEffect);
}

// Looked up on each use and null when the object has no AudioSource, so callers check it.
AudioSource* SoundEffect::player() const { return object().getComponent<AudioSource>(); }

void SoundEffect::play(const std::shared_ptr<AudioClip>& clip, bool loop) {
  // With sound off or no clip set, this leaves the source untouched, including a loop that is
  // already running.
  if (!progress::soundOn(engine()) || !clip) return;
  AudioSource* source = player();
  if (!source) return;
  source->clip = clip;
  source->volume = 1;
  // Written on every call because the source is shared: after PlayAudioEat the loop flag is still
  // true, and a star sound would otherwise repeat.
  source->loop = loop;
  source->play();
}

void SoundEffect::start() { PlayAudioStart(); }

void SoundEffect::PlayAudioStart() { play(audio_start, false); }
void SoundEffect::PlayAudioStar1() { play(audio_star1, false); }
void SoundEffect::PlayAudioStar2() { play(audio_star2, false); }
void SoundEffect::PlayAudioCap() { play(audio_Cap, false); }
void SoundEffect::PlayAudioCapSucess() { play(audio_CapSucess, false); }
void SoundEffect::PlayAudioEat() { play(audio_eat, true); }
void SoundEffect::PlayAudioDrink() { play(audio_drink, true); }
void SoundEffect::PlayAudioXanuoc() { play(audio_xanuoc, true); }
void SoundEffect::PlayAudioFinishScreen() { play(audio_Finish, false); }

void SoundEffect::PlayAudioFinishAction() {
  // An empty list returns before the draw, so it uses up no random number.
  if (audio_DoneAction.empty()) return;
  // The draw comes first, so the sequence of cheers does not depend on the sound setting.
  const int pick = engine().random().range(0, static_cast<int>(audio_DoneAction.size()));
  if (!progress::soundOn(engine())) return;
  const auto& clip = audio_DoneAction[static_cast<size_t>(pick)];
  // An empty slot in the list means silence for this turn, though its draw has been spent.
  if (!clip) return;
  AudioSource* source = player();
  // Unlike the other effects, a cheer never cuts in: it is dropped, not queued, while the source
  // is busy.
  if (!source || source->isPlaying()) return;
  play(clip, false);
}

// Does not look at the sound setting, so a loop started before sound was turned off can still be
// stopped.
void SoundEffect::StopAudioEffect() {
  if (AudioSource* source = player()) source->stop();
}

}  // namespace pimble
