#pragma once
// The primary pointer (the first touch, or the mouse) and the back key. The front end or the
// headless runner queues device events; the engine takes them at the start of each frame so a
// press and its release never fall into the same frame.
#include <deque>
#include <utility>

#include "engine/core/math.h"

namespace pimble {

class Input {
 public:
  // Device side: screen position in pixels, origin top-left.
  void queuePointerDown(Vec2 screen);
  void queuePointerMove(Vec2 screen);
  void queuePointerUp(Vec2 screen);
  void queueBack();

  // Game side, valid for the current frame.
  bool pointerWentDown() const { return wentDown_; }
  bool pointerWentUp() const { return wentUp_; }
  bool pointerHeld() const { return held_; }
  Vec2 pointerScreen() const { return screen_; }
  bool backPressed() const { return back_; }
  // Takes this frame's back key for one reader (the grown-up gate), so nothing else sees it.
  bool takeBack() { return std::exchange(back_, false); }

  // Engine side: consume queued events for a new frame.
  void beginFrame();

 private:
  enum class Kind { Down, Move, Up, Back };
  struct Event {
    Kind kind;
    Vec2 screen;
  };
  std::deque<Event> queue_;
  bool wentDown_ = false, wentUp_ = false, held_ = false, back_ = false;
  Vec2 screen_;
};

}  // namespace pimble
