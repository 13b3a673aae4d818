#pragma once
// The music object "BG": background music, the common button click, the start-up clip, a praise
// sound, and a sparkle wherever the child touches. It survives every scene load; the start-up
// scene holds the one copy, whose timer opens "Home".
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Sound : public Component {
 public:
  static void describe(ClassBuilder<Sound>& c);

  Handle<AudioSource> audioBG;  // loop flag and starting clip come from the scene data
  std::vector<std::shared_ptr<AudioClip>> soundBG;  // tracks a scene selects by index
  Handle<AudioSource> audioClick;
  Handle<AudioSource> audio_NPT;  // start-up clip
  Handle<AudioSource> audio_beatuful;
  Handle<Object> particlesTouch;  // template cloned at each touch

  void PlayAudioClick();
  // Starts the music from the beginning of its clip.
  void PlayAudioBG();
  // Selects track `index`; selecting the current track leaves the music running.
  void SetMusicBG(int index);
  void TurnoffSoundBG();
  void PlayAudioBeautyful();
  // The start-up timer: music, then "Home".
  void NextScreen();

  int currentIndexForTests() const { return currentIndex; }

  void awake() override;
  void start() override;
  void update() override;

 private:
  int currentIndex = 0;
};

}  // namespace pimble
