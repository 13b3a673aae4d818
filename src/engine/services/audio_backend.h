#pragma once
// The device that makes the sound (SDL_mixer on a desktop). One voice per started sound;
// sounds are only started while the global pause is off.
#include "engine/media/audio_clip.h"

namespace pimble {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int play(const AudioClip& clip, float volume, bool loop) = 0;  // voice id, <0 on failure
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  virtual void setPaused(bool paused) = 0;
};

}  // namespace pimble
