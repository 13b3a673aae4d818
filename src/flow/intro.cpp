/*
 * Starts this object's AudioSource after a delay, and does nothing without one.
 */
#include "flow/intro.h"

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace pimble {

void intro::describe(ClassBuilder<intro>&) {}

void intro::start() {
  if (auto* player = object().getComponent<AudioSource>()) player->playDelayed(1.5f);
}

}  // namespace pimble
