#pragma once
// Sound on SDL_mixer: every voice the engine starts gets a mixer channel of its own (more are
// allocated when all are busy), each sound file is decoded once and shared by every voice
// that plays it, and the global pause pauses every channel.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio.h"

namespace pimble {

class SdlMixerAudio : public AudioBackend {
 public:
  static constexpr int kMaxChannels = 256;

  // Opens the sound device. Null with `error` when there is none: the engine then runs
  // silently. The mixer is one per process, so only one may be open at a time.
  static std::unique_ptr<SdlMixerAudio> open(std::string& error);
  // Only open() can make the tag, so only open() can make a backend.
  class Opened {
    friend class SdlMixerAudio;
    Opened() = default;
  };
  explicit SdlMixerAudio(Opened);
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  void setPaused(bool paused) override;

  bool sounding(int voice) const;
  size_t loadedSounds() const { return chunks_.size(); }

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  Mix_Chunk* chunkFor(const AudioClip& clip);
  // The channel of a voice still playing it, or -1.
  int channelOf(int voice) const;
  int freeChannel();

  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;  // by file
  std::vector<int> voiceOnChannel_;  // the voice each channel last started
  int generation_ = 0;
  bool paused_ = false;
};

}  // namespace pimble
