/*
 * Turns a time-sorted list of scripted events into pointer input and messages. Each feed first
 * starts the events now due, then moves every gesture in progress to its place at that time. Drags
 * and rubs span several calls, so feed has to be called with rising times until finished reports
 * true.
 */
#include "app/runner/input_player.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace pimble {
namespace {
constexpr double kRubTurnSeconds = 0.4;  // one circle of a rubbing finger
}

Vec2 InputPlayer::toScreen(Engine& engine, Vec2 world) const {
  if (Camera* camera = mainCamera(engine)) return camera->worldToScreen({world.x, world.y, 0});
  // No camera yet: the standard 6 × 10 frame centred on the origin.
  const float sx = engine.screenWidth() / 6.f, sy = engine.screenHeight() / 10.f;
  // World y points up and screen y down, hence 5 - y. On a 600 by 1000 screen the origin lands at
  // (300, 500) and world (-3, 5) at (0, 0).
  return {(world.x + 3) * sx, (5 - world.y) * sy};
}

void InputPlayer::startEvent(Engine& engine, const InputEvent& e) {
  Input& in = engine.input();
  switch (e.kind) {
    case InputEvent::Kind::Down: in.queuePointerDown(toScreen(engine, e.from)); break;
    case InputEvent::Kind::Move: in.queuePointerMove(toScreen(engine, e.from)); break;
    case InputEvent::Kind::Up: in.queuePointerUp(toScreen(engine, e.from)); break;
    case InputEvent::Kind::Back: in.queueBack(); break;
    case InputEvent::Kind::Tap:
      // The input queue puts the release into the frame after the press.
      in.queuePointerDown(toScreen(engine, e.from));
      in.queuePointerUp(toScreen(engine, e.from));
      break;
    case InputEvent::Kind::Drag:
    case InputEvent::Kind::Rub: {
      // A rub presses at the rightmost point of its circle, which is angle 0 in feed, so the
      // finger does not jump on its first move.
      const Vec2 start = e.kind == InputEvent::Kind::Rub ? e.from + Vec2{e.radius, 0} : e.from;
      in.queuePointerDown(toScreen(engine, start));
      gestures_.push_back({e, true});
      break;
    }
    case InputEvent::Kind::Call: {
      Object* target = engine.find(e.object);
      if (!target) {
        // Reached when the lookup by name fails: the script's text is compared with whole object
        // paths, and the last match wins because the loop runs on.
        for (Object* o : engine.allObjects())
          if (o->path() == e.object) target = o;
      }
      if (target) {
        engine.sendMessage(*target, e.method, e.arg);
      } else {
        engine.log("input: no active object \"" + e.object + "\" for call " + e.method);
      }
      break;
    }
  }
}

void InputPlayer::feed(Engine& engine, double now) {
  while (next_ < events_.size() && events_[next_].at <= now + 1e-9) startEvent(engine, events_[next_++]);
  for (size_t i = 0; i < gestures_.size();) {
    const InputEvent& e = gestures_[i].event;
    // Clamped to 1 so a late frame ends a drag exactly on its end point; a zero duration counts as
    // finished at once, which also avoids dividing by zero.
    const double t = e.duration > 0 ? std::min(1.0, (now - e.at) / e.duration) : 1.0;
    Vec2 at;
    if (e.kind == InputEvent::Kind::Drag) {
      at = e.from + (e.to - e.from) * float(t);
    } else {
      // Uses elapsed time rather than t, so turning speed is the same for any duration: 0.1 s in
      // is a quarter turn, at the top of the circle.
      const double angle = 2 * M_PI * (now - e.at) / kRubTurnSeconds;
      at = e.from + Vec2{float(std::cos(angle)) * e.radius, float(std::sin(angle)) * e.radius};
    }
    if (t >= 1.0) {
      engine.input().queuePointerMove(toScreen(engine, at));
      engine.input().queuePointerUp(toScreen(engine, at));
      // The reference e points into this vector and must not be used after the erase. The index
      // stays put, since the next gesture has moved into this slot.
      gestures_.erase(gestures_.begin() + static_cast<long>(i));
      continue;
    }
    // In the frame that pressed, the finger is already at this point, so no move is queued.
    if (now > e.at) engine.input().queuePointerMove(toScreen(engine, at));
    ++i;
  }
}

}  // namespace pimble
