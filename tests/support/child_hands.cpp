/*
 * Turns random draws into one gesture per call, written as timed pointer events. next gets a start
 * point from aim, keeps it so later gestures can return to it, then rolls for the kind of gesture
 * and scatters further points with near. The draws share one generator, so adding or reordering
 * one changes what a seed replays.
 */
#include "support/child_hands.h"

#include <cmath>

namespace pimble::testing {
namespace {

InputEvent pointer(InputEvent::Kind kind, double at, Vec2 where) {
  InputEvent e{.kind = kind};
  e.at = at;
  e.from = where;
  return e;
}

}  // namespace

Vec2 ChildHands::near(Vec2 p, float radius) {
  // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
  // which encloses a quarter of the area.
  const float angle = uniform(0, 6.2831853f), r = radius * std::sqrt(uniform(0, 1));
  return {p.x + r * std::cos(angle), p.y + r * std::sin(angle)};
}

Vec2 ChildHands::aim(const std::vector<Vec2>& buttons, float halfWidth, float halfHeight) {
  const float roll = uniform(0, 1);
  // With no buttons, a roll below 0.5 falls through to the repeat below, and size() - 1 never
  // wraps around.
  if (roll < 0.5f && !buttons.empty())
    return near(buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random_)], 0.35f);
  if (roll < 0.65f) return near(last_, 0.3f);  // the same spot again
  return {uniform(-halfWidth, halfWidth), uniform(-halfHeight, halfHeight)};
}

std::vector<InputEvent> ChildHands::next(double at, const std::vector<Vec2>& buttons, double& end, float halfWidth,
                                         float halfHeight) {
  using K = InputEvent::Kind;
  std::vector<InputEvent> events;
  const Vec2 start = aim(buttons, halfWidth, halfHeight);
  last_ = start;
  const float kind = uniform(0, 1);
  if (kind < 0.35f) {  // a tap
    const double up = at + uniform(0.05f, 0.3f);
    events = {pointer(K::Down, at, start), pointer(K::Up, up, start)};
    end = up;
  } else if (kind < 0.5f) {  // a drag
    InputEvent drag{.kind = K::Drag};
    drag.at = at;
    drag.from = start;
    drag.to = near(start, 3);
    drag.duration = uniform(0.2f, 2);
    events = {drag};
    end = at + drag.duration;
  } else if (kind < 0.7f) {  // a hold, the finger still or creeping a little
    const double up = at + uniform(1, 5);
    events.push_back(pointer(K::Down, at, start));
    // A hold from 10 to 11.2 moves at 10.5 and 11; the strict bound keeps moves before the lift.
    for (double t = at + 0.5; t < up; t += 0.5) events.push_back(pointer(K::Move, t, near(start, 0.1f)));
    events.push_back(pointer(K::Up, up, start));
    end = up;
  } else if (kind < 0.85f) {  // a palm: pressed down, rolled around the spot, lifted
    const double up = at + uniform(0.5f, 3);
    events.push_back(pointer(K::Down, at, start));
    for (double t = at + 0.1; t < up; t += 0.1) events.push_back(pointer(K::Move, t, near(start, 0.8f)));
    events.push_back(pointer(K::Up, up, near(start, 0.8f)));
    end = up;
  } else {  // mashing: quick taps over one patch
    double t = at;
    const int taps = std::uniform_int_distribution<int>(4, 12)(random_);
    for (int i = 0; i < taps; ++i) {
      const Vec2 p = near(start, 1.2f);
      events.push_back(pointer(K::Down, t, p));
      t += uniform(0.04f, 0.12f);
      events.push_back(pointer(K::Up, t, p));
      t += uniform(0.05f, 0.2f);
    }
    // t already includes the gap after the last lift, so end falls 0.05 to 0.2 seconds later.
    end = t;
  }
  return events;
}

}  // namespace pimble::testing
