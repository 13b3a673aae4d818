#include "flow/level_lock.h"

#include <array>

#include "interaction/sound_guard.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/animation/tween.h"

namespace pimble {
namespace {

// A small "no" of the head: right, left, a little right, home; about a third of a second.
struct ShakeStep {
  float dx;
  float seconds;
};
constexpr std::array<ShakeStep, 4> kShake{{{0.09f, 0.05f}, {-0.09f, 0.1f}, {0.05f, 0.08f}, {0, 0.06f}}};

}  // namespace

void LevelLock::describe(ClassBuilder<LevelLock>& c) { c.field("audioLocked", &LevelLock::audioLocked); }

void LevelLock::onPointerClick() {
  // Paused under the quit dialog; a second tap during a shake would shift its resting place.
  if (engine().paused() || shaking_) return;
  auto* player = object().getComponent<AudioSource>();
  if (!player) player = &object().addComponent<AudioSource>();
  playIfSoundOn(engine(), player, audioLocked, {.loop = false, .volume = 1});
  if (Object* button = object().parent()) {
    rest_ = button->localPosition();
    shaking_ = true;
    shakeStep(0);
  }
}

void LevelLock::shakeStep(size_t step) {
  Object* button = object().parent();
  if (!button || step == kShake.size()) {
    shaking_ = false;
    return;
  }
  const Vec3 to = rest_ + Vec3{kShake[step].dx, 0, 0};
  engine().tweens().moveLocal(*button, to, kShake[step].seconds, Ease::InOutSine, [this, step] { shakeStep(step + 1); },
                              this);
}

}  // namespace pimble
