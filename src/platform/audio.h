#pragma once
// Audio: clips, players on objects, the global pause. The backend makes the sound (SDL_mixer on
// a desktop); without one the game runs silently and the journal still records every start.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/field_traits.h"

namespace pimble {

struct AudioClip {
  std::string name;  // data path, e.g. "sounds/click.wav"
  std::string path;  // file on disk
  float length = 0;  // seconds
};

// One voice per started sound.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int play(const AudioClip& clip, float volume, bool loop) = 0;  // voice id, <0 on failure
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  virtual void setPaused(bool paused) = 0;
};

class AudioSource;

class AudioSystem {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem();
  // Global pause of all sound.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Advances delayed starts and clip ends by real time (the engine calls this once per frame).
  void update(float realSeconds);
  AudioBackend* backend() const { return backend_.get(); }

 private:
  friend class AudioSource;
  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  bool paused_ = false;
};

}  // namespace pimble
