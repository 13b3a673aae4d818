#pragma once
// A small child's hands on a touch screen, as input-script events: taps anywhere or on what looks
// like a button, drags, holds of 1 to 5 seconds, palm presses that roll around a spot, the same
// spot pressed again and again, and mashing (quick taps all over one patch). Seeded, so a run can
// be played again.
#include <cstdint>
#include <random>
#include <vector>

#include "app/runner/input_script.h"
#include "engine/core/math.h"

namespace pimble::testing {

class ChildHands {
 public:
  explicit ChildHands(uint64_t seed) : random_(seed) {}

  // The next gesture, starting at `at` seconds, over a frame of `halfWidth` × `halfHeight` world
  // units around the origin; about half of them aim at one of `buttons` (world points), when
  // there are any. Returns the events in time order; `end` is set to when the hand is off again.
  std::vector<InputEvent> next(double at, const std::vector<Vec2>& buttons, double& end, float halfWidth = 3,
                               float halfHeight = 5);
  // Seconds before the next gesture: a child seldom stops for long.
  double pause() { return uniform(0.1f, 1.5f); }

 private:
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  Vec2 near(Vec2 p, float radius);
  Vec2 aim(const std::vector<Vec2>& buttons, float halfWidth, float halfHeight);

  std::mt19937_64 random_;
  Vec2 last_;  // where the last gesture pressed: a child comes back to it
};

}  // namespace pimble::testing
