/*
 * Binds the animation service to the engine it is constructed with.
 */
#include "platform/animation.h"

namespace pimble {

Animation::Animation(Engine& engine) : engine_(engine) {}
Animation::~Animation() = default;
void Animation::update(float) {}

}  // namespace pimble
