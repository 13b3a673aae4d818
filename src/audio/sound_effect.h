#pragma once
// The scene sound player on "BGScreen": the opening sound, the cheer of every completed step,
// the finished-scene sound, the eating, drinking and water loops and the camera sounds. Every
// effect goes through the one audio player on this object, so a new effect replaces the last.
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoundEffect : public Component {
 public:
  static void describe(ClassBuilder<SoundEffect>& c);

  std::shared_ptr<AudioClip> audio_start;
  std::shared_ptr<AudioClip> audio_Finish;
  std::shared_ptr<AudioClip> audio_xanuoc;  // running water (loops)
  std::shared_ptr<AudioClip> audio_Cap;     // camera shutter
  std::shared_ptr<AudioClip> audio_star1;
  std::shared_ptr<AudioClip> audio_star2;
  std::shared_ptr<AudioClip> audio_eat;    // loops
  std::shared_ptr<AudioClip> audio_drink;  // loops
  std::shared_ptr<AudioClip> audio_CapSucess;  // photo saved
  std::vector<std::shared_ptr<AudioClip>> audio_DoneAction;  // cheers, one picked at random

  void PlayAudioStart();
  void PlayAudioStar1();
  void PlayAudioStar2();
  void PlayAudioCap();
  void PlayAudioCapSucess();
  void PlayAudioEat();
  void PlayAudioDrink();
  void PlayAudioXanuoc();
  void PlayAudioFinishScreen();
  // The cheer of a completed step; stays silent while the player is still sounding anything.
  void PlayAudioFinishAction();
  // Stops the player whatever it plays and whatever the sound setting.
  void StopAudioEffect();

  void start() override;

 private:
  AudioSource* player() const;
  void play(const std::shared_ptr<AudioClip>& clip, bool loop);
};

}  // namespace pimble
