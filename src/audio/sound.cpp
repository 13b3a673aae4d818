/*
 * Plays music and common sounds through separate audio sources, each start checked against the
 * stored sound or music setting. On start it plays a clip and sets a timer, which begins the music
 * and loads "Home". The object outlives scene loads, so later scenes can pick a track on it by
 * index.
 */
#include "audio/sound.h"

#include "flow/stored_progress.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace pimble {

void Sound::describe(ClassBuilder<Sound>& c) {
  c.field("audioBG", &Sound::audioBG)
      .field("soundBG", &Sound::soundBG)
      .field("audioClick", &Sound::audioClick)
      .field("audio_NPT", &Sound::audio_NPT)
      .field("audio_beatuful", &Sound::audio_beatuful)
      .field("particlesTouch", &Sound::particlesTouch);
  c.method("PlayAudioClick", &Sound::PlayAudioClick)
      .method("PlayAudioBG", &Sound::PlayAudioBG)
      .method("SetMusicBG", &Sound::SetMusicBG)
      .method("TurnoffSoundBG", &Sound::TurnoffSoundBG)
      .method("PlayAudioBeautyful", &Sound::PlayAudioBeautyful)
      .method("NextScreen", &Sound::NextScreen)
      .opens({"Home"});
  // The start-up scene's music object opens Home by itself, 5 s after it starts.
  c.loads({"Home"});
}

void Sound::awake() { engine().dontDestroyOnLoad(&object()); }

void Sound::start() {
  if (progress::soundOn(engine()) && audio_NPT) audio_NPT->play();
  // Set whether or not the clip played, so a muted game still moves on to Home.
  invoke("NextScreen", 5);
}

void Sound::NextScreen() {
  PlayAudioBG();
  engine().loadScene("Home");
}

void Sound::update() {
  // One clone per press: a held or dragging finger adds none, and neither does a paused game.
  if (engine().paused() || !engine().input().pointerWentDown() || !particlesTouch) return;
  Camera* camera = mainCamera(engine());
  if (!camera) return;
  const Vec3 at = camera->screenToWorld(engine().input().pointerScreen());
  engine().instantiate(*particlesTouch, {at.x, at.y, 0}, 0);
}

void Sound::PlayAudioClick() {
  if (progress::soundOn(engine()) && audioClick) audioClick->play();
}

void Sound::PlayAudioBG() {
  if (progress::musicOn(engine()) && audioBG) audioBG->play();
}

void Sound::SetMusicBG(int index) {
  // The index starts at 0, so asking for track 0 first keeps the clip from the scene data.
  if (index == currentIndex) return;
  // An index outside the list leaves the music and the selection as they were.
  if (index < 0 || static_cast<size_t>(index) >= soundBG.size()) return;
  currentIndex = index;
  if (!audioBG) return;
  // The clip is changed even with music off, so a later PlayAudioBG starts the selected track.
  audioBG->clip = soundBG[static_cast<size_t>(index)];
  if (progress::musicOn(engine())) audioBG->play();
}

void Sound::TurnoffSoundBG() {
  if (audioBG) audioBG->stop();
}

void Sound::PlayAudioBeautyful() {
  // A call while the praise is still sounding is ignored rather than restarting it.
  if (progress::soundOn(engine()) && audio_beatuful && !audio_beatuful->isPlaying()) audio_beatuful->play();
}

}  // namespace pimble
