#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/core/text_table.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace pimble {
namespace {

float deviceVolume(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN reads as silence

}  // namespace

// --- AudioSystem -------------------------------------------------------------------------------

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::coveredByAd(bool covered) {
  if (covered) pausedBeforeAd_ = paused_;
  setPaused(covered || pausedBeforeAd_);
}

void AudioSystem::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (backend_) backend_->setPaused(paused);
}

std::shared_ptr<const AudioClip> AudioSystem::heard(const std::shared_ptr<const AudioClip>& clip) const {
  return takeIn(clip, engine_.texts().language());
}

void AudioSystem::track(AudioSource& source) {
  if (std::find(players_.begin(), players_.end(), &source) == players_.end()) players_.emplace_back(&source);
}

void AudioSystem::update(float realSeconds) {
  const double dt = std::max(0.f, realSeconds);
  // Starting or ending a sound may run other code that plays or stops sounds; walk a copy (in
  // storage kept between frames).
  std::vector<Handle<AudioSource>>& players = batch_;
  players.assign(players_.begin(), players_.end());
  for (const auto& h : players) {
    AudioSource* source = h.get();
    if (!source || !source->isPlaying()) continue;
    if (!source->isActiveAndEnabled()) {  // switched off without its disable call having run
      source->stop();
      continue;
    }
    source->syncVolume();
    if (!paused_) source->advance(dt);
  }
  players.clear();
  std::erase_if(players_, [](const Handle<AudioSource>& h) { return !h || !h->isPlaying(); });
}

// --- AudioSource -------------------------------------------------------------------------------

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake);
  c.method("Play", &AudioSource::play).method("PlayDelayed", &AudioSource::playDelayed);
  c.method("Stop", &AudioSource::stop);
}

AudioSource::~AudioSource() {
  // Only a source that was in a running scene can be sounding, so the engine is still there.
  if (isPlaying()) stop();
}

void AudioSource::play() { playDelayed(0); }

void AudioSource::playDelayed(float seconds) {
  if (!clip) {
    engine().log("AudioSource on " + object().path() + " has no clip to play");
    return;
  }
  if (!isActiveAndEnabled()) {
    engine().log("AudioSource on " + object().path() + " cannot play while it is switched off");
    return;
  }
  stop();
  AudioSystem& audio = engine().audio();
  audio.track(*this);
  // During the global pause even an immediate start waits, so the sound begins on resume.
  if (seconds > 0 || audio.paused()) {
    state_ = State::Waiting;
    delayLeft_ = seconds > 0 ? seconds : 0;
    return;
  }
  begin(0);
}

void AudioSource::stop() {
  releaseVoice();
  state_ = State::Stopped;
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

void AudioSource::advance(double realSeconds) {
  if (state_ == State::Waiting) {
    if (delayLeft_ <= 0) {  // a start held back by the global pause
      begin(0);
      return;
    }
    delayLeft_ -= realSeconds;
    if (delayLeft_ <= 0) begin(-delayLeft_);
    return;
  }
  if (state_ != State::Sounding || loopingNow_) return;
  elapsed_ += realSeconds;
  if (elapsed_ >= sounding_->length) stop();
}

void AudioSource::begin(double alreadyElapsed) {
  if (!clip) {  // the clip was taken away during the delay
    stop();
    return;
  }
  state_ = State::Sounding;
  elapsed_ = alreadyElapsed;
  loopingNow_ = loop;
  Engine& e = engine();
  sounding_ = e.audio().heard(clip);
  e.journal().sounds.push_back({e.time().time, object().path(), clip->name, loop});
  sentVolume_ = deviceVolume(volume);
  if (AudioBackend* backend = e.audio().backend()) voice_ = backend->play(*sounding_, sentVolume_, loop);
}

void AudioSource::syncVolume() {
  if (voice_ < 0 || deviceVolume(volume) == sentVolume_) return;
  sentVolume_ = deviceVolume(volume);
  if (AudioBackend* backend = engine().audio().backend()) backend->setVolume(voice_, sentVolume_);
}

void AudioSource::releaseVoice() {
  if (voice_ >= 0)
    if (AudioBackend* backend = engine().audio().backend()) backend->stop(voice_);
  voice_ = -1;
  sounding_.reset();
}

}  // namespace pimble
