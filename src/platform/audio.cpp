/*
 * Takes over the backend passed in and remembers the global pause flag, which paused() reports
 * back.
 */
#include "platform/audio.h"

namespace pimble {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::setPaused(bool paused) { paused_ = paused; }
void AudioSystem::update(float) {}

}  // namespace pimble
