#pragma once
// Audio: players on objects and the global pause. The backend makes the sound (SDL_mixer on
// a desktop); without one the game runs silently and the journal still records every start.
// Players keep their own clocks in real time, so they know when a clip ends without asking the
// device; the time scale does not touch them, the global pause does.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/registry.h"
#include "engine/services/audio_backend.h"

namespace pimble {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;
  // Global pause of all sound: the backend pauses and every player's clock stands still.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Advances delayed starts and clip ends by real time (the engine calls this once per frame)
  // and hands volume changes to the backend.
  void update(float realSeconds);
  void afterComponents(float realSeconds) override { update(realSeconds); }
  // Sound stops while a full-screen ad covers the game, and comes back as it was.
  void coveredByAd(bool covered) override;
  AudioBackend* backend() const { return backend_.get(); }
  // What the player hears of `clip`: a line's take in the language of the game's words.
  std::shared_ptr<const AudioClip> heard(const std::shared_ptr<const AudioClip>& clip) const;

 private:
  friend class AudioSource;
  void track(AudioSource& source);

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  bool paused_ = false;
  bool pausedBeforeAd_ = false;
  std::vector<Handle<AudioSource>> players_;  // sources that are waiting or sounding
  std::vector<Handle<AudioSource>> batch_;    // the copy update() walks, kept between frames
};

// Plays one clip at a time on its object. Turning the object or the component off, or
// destroying either, stops the sound.
class AudioSource : public Component {
 public:
  static constexpr const char* kClassName = "AudioSource";
  static void describe(ClassBuilder<AudioSource>& c);

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1, handed to the backend whenever it changes
  bool loop = false;
  bool playOnAwake = false;  // plays each time the source becomes active and enabled

  AudioSource() = default;
  ~AudioSource() override;

  // Starts the clip from the beginning, cutting off what this source was playing.
  void play();
  // Starts the clip after `seconds` of real time; counts as playing from this call on.
  void playDelayed(float seconds);
  void stop();
  // True from play() (or playDelayed()) until the clip has run out, while not looping.
  bool isPlaying() const { return state_ != State::Stopped; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  enum class State { Stopped, Waiting, Sounding };

  void advance(double realSeconds);
  void begin(double alreadyElapsed);
  void syncVolume();
  void releaseVoice();

  State state_ = State::Stopped;
  double delayLeft_ = 0;
  double elapsed_ = 0;
  bool loopingNow_ = false;  // the loop flag the current sound started with
  int voice_ = -1;
  float sentVolume_ = 1;
  std::shared_ptr<const AudioClip> sounding_;  // what is heard of `clip`, kept alive while its voice plays
};

}  // namespace pimble
