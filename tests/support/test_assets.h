#pragma once
// Stand-in assets for tests that need a named clip or sprite but no file behind it.
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace pimble::testing {

inline std::shared_ptr<AudioClip> clip(const std::string& name, float seconds = 10) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->length = seconds;
  return c;
}

inline std::shared_ptr<Sprite> sprite(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  return s;
}

}  // namespace pimble::testing
