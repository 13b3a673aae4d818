#include "device/sdl/sdl_mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include <SDL.h>

#include "device/sdl/quiet_stderr.h"

namespace pimble {
namespace {

constexpr int kStartChannels = 16;

// Voice ids carry their channel in the low byte and a running count above it, so a channel
// reused by a later sound is never stopped through an old id.
constexpr int kChannelBits = 8;
static_assert((1 << kChannelBits) == SdlMixerAudio::kMaxChannels);

int mixerVolume(float volume) {
  if (!(volume > 0)) return 0;
  return int(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string& error) {
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    error = "the sound mixer is already open";
    return nullptr;
  }
  // Without a sound card the audio libraries print their search to standard error; the one
  // line that matters comes back through SDL's error string.
  std::optional<QuietStderr> quiet(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  const bool opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  quiet.reset();
  if (!opened) {
    error = std::string("no sound device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto audio = std::make_unique<SdlMixerAudio>(Opened{});
  audio->voiceOnChannel_.assign(size_t(Mix_AllocateChannels(kStartChannels)), -1);
  return audio;
}

SdlMixerAudio::SdlMixerAudio(Opened) {}

SdlMixerAudio::~SdlMixerAudio() {
  // Channels stop before the sounds they play are freed.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::chunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.path); it != chunks_.end()) {
    it->second.startedAt = ++starts_;
    return it->second.chunk.get();
  }
  keepWithinBudget();
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
  // A file that fails is remembered too, so it is not decoded again on every play.
  Loaded& loaded = chunks_[clip.path];
  loaded.chunk.reset(chunk);
  loaded.startedAt = ++starts_;
  if (chunk) loadedBytes_ += chunk->alen;
  return chunk;
}

void SdlMixerAudio::keepWithinBudget() {
  if (loadedBytes_ <= kKeptBytes) return;
  std::unordered_set<const Mix_Chunk*> playing;
  for (int channel = 0; channel < int(voiceOnChannel_.size()); ++channel)
    if (Mix_Playing(channel)) playing.insert(Mix_GetChunk(channel));
  while (loadedBytes_ > kKeptBytes) {
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
      if (it->second.chunk && !playing.contains(it->second.chunk.get()) &&
          (oldest == chunks_.end() || it->second.startedAt < oldest->second.startedAt))
        oldest = it;
    if (oldest == chunks_.end()) return;  // all of it playing
    loadedBytes_ -= oldest->second.chunk->alen;
    chunks_.erase(oldest);
  }
}

int SdlMixerAudio::freeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel >= 0) return channel;
  const int have = int(voiceOnChannel_.size());
  if (have >= kMaxChannels) return -1;
  const int now = Mix_AllocateChannels(std::min(have * 2, kMaxChannels));
  voiceOnChannel_.resize(size_t(now), -1);
  return Mix_GroupAvailable(-1);
}

int SdlMixerAudio::play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return -1;
  const int channel = freeChannel();
  if (channel < 0 || channel >= int(voiceOnChannel_.size())) return -1;
  // The volume is set first so the sound never starts louder than asked.
  Mix_Volume(channel, mixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return -1;
  if (paused_) Mix_Pause(channel);
  generation_ = (generation_ + 1) & 0x3fffff;
  const int voice = (generation_ << kChannelBits) | channel;
  voiceOnChannel_[size_t(channel)] = voice;
  return voice;
}

int SdlMixerAudio::channelOf(int voice) const {
  if (voice < 0) return -1;
  const int channel = voice & (kMaxChannels - 1);
  if (channel >= int(voiceOnChannel_.size()) || voiceOnChannel_[size_t(channel)] != voice) return -1;
  return channel;
}

void SdlMixerAudio::stop(int voice) {
  const int channel = channelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voiceOnChannel_[size_t(channel)] = -1;
}

void SdlMixerAudio::setVolume(int voice, float volume) {
  if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void SdlMixerAudio::setPaused(bool paused) {
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

bool SdlMixerAudio::sounding(int voice) const {
  const int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace pimble
