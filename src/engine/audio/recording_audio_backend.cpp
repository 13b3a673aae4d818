/*
 * Answers each backend call by writing an entry to the shared log, without making a sound. Voice
 * numbers come from a counter, and the log's set of sounding voices follows the starts and stops.
 */
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>

namespace pimble {

size_t AudioCallLog::count(AudioCall::Kind kind) const {
  return static_cast<size_t>(
      std::count_if(calls.begin(), calls.end(), [&](const AudioCall& c) { return c.kind == kind; }));
}

int RecordingAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
  // A refused play is still logged, with voice -1, but uses up no number.
  const int voice = log_->refusePlays ? -1 : nextVoice_++;
  log_->calls.push_back(
      {.kind = AudioCall::Kind::Play, .voice = voice, .clip = clip.name, .volume = volume, .loop = loop});
  if (voice >= 0) log_->sounding.insert(voice);
  return voice;
}

void RecordingAudioBackend::stop(int voice) {
  log_->calls.push_back({.kind = AudioCall::Kind::Stop, .voice = voice});
  // Erasing a voice that is not in the set does nothing, so a repeated stop only adds an entry.
  log_->sounding.erase(voice);
}

void RecordingAudioBackend::setVolume(int voice, float volume) {
  log_->calls.push_back({.kind = AudioCall::Kind::Volume, .voice = voice, .volume = volume});
}

void RecordingAudioBackend::setPaused(bool paused) {
  log_->calls.push_back({.kind = paused ? AudioCall::Kind::Pause : AudioCall::Kind::Resume});
  log_->paused = paused;
}

}  // namespace pimble
