#pragma once
// An audio backend that makes no sound and writes down every call, for tests. The engine owns
// the backend, so what it records lives in a shared log the test keeps.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace pimble {

struct AudioCall {
  enum class Kind { Play, Stop, Volume, Pause, Resume };
  Kind kind = Kind::Play;
  int voice = -1;         // Play: the voice handed out (-1 when refused); Stop, Volume: its voice
  std::string clip = {};  // Play only
  float volume = 0;       // Play and Volume
  bool loop = false;      // Play only
};

struct AudioCallLog {
  std::vector<AudioCall> calls;
  std::set<int> sounding;  // voices started and not yet stopped
  bool paused = false;
  bool refusePlays = false;  // set to make play() fail, as a backend without a device does

  size_t count(AudioCall::Kind kind) const;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  RecordingAudioBackend() : log_(std::make_shared<AudioCallLog>()) {}
  std::shared_ptr<AudioCallLog> log() const { return log_; }

  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  void setPaused(bool paused) override;

 private:
  std::shared_ptr<AudioCallLog> log_;
  int nextVoice_ = 1;
};

}  // namespace pimble
