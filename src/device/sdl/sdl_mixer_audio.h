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
  // Decoded sounds are kept up to this many bytes (at the mixer's rate, in stereo: about four
  // times their files), the least recently started going first but never one that plays.
  static constexpr size_t kKeptBytes = size_t(8) << 20;
  size_t loadedBytes() const { return loadedBytes_; }

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  Mix_Chunk* chunkFor(const AudioClip& clip);
  // The channel of a voice still playing it, or -1.
  int channelOf(int voice) const;
  int freeChannel();

  // Frees the least recently started sounds no channel plays, down to kKeptBytes.
  void keepWithinBudget();

  struct Loaded {
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // null for a file that failed
    uint64_t startedAt = 0;
  };
  std::unordered_map<std::string, Loaded> chunks_;  // by file
  size_t loadedBytes_ = 0;
  uint64_t starts_ = 0;
  std::vector<int> voiceOnChannel_;  // the voice each channel last started
  int generation_ = 0;
  bool paused_ = false;
};

}  // namespace pimble
