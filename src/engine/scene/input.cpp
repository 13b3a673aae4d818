#include "engine/scene/input.h"

namespace pimble {

void Input::queuePointerDown(Vec2 s) { queue_.push_back({Kind::Down, s}); }
void Input::queuePointerMove(Vec2 s) { queue_.push_back({Kind::Move, s}); }
void Input::queuePointerUp(Vec2 s) { queue_.push_back({Kind::Up, s}); }
void Input::queueBack() { queue_.push_back({Kind::Back, {}}); }

void Input::beginFrame() {
  wentDown_ = wentUp_ = back_ = false;
  // Take events until a second pointer transition would land in this frame; it waits for the next.
  while (!queue_.empty()) {
    const Event e = queue_.front();
    if ((e.kind == Kind::Down || e.kind == Kind::Up) && (wentDown_ || wentUp_)) break;
    if (e.kind == Kind::Back && back_) break;
    queue_.pop_front();
    switch (e.kind) {
      case Kind::Down:
        if (held_) break;  // a second finger is not the primary pointer
        held_ = wentDown_ = true;
        screen_ = e.screen;
        break;
      case Kind::Move:
        screen_ = e.screen;
        break;
      case Kind::Up:
        if (!held_) break;
        held_ = false;
        wentUp_ = true;
        screen_ = e.screen;
        break;
      case Kind::Back:
        back_ = true;
        break;
    }
  }
}

}  // namespace pimble
