#pragma once
// Plays an input script into the engine frame by frame: taps, drags and rubs become pointer
// events at the frame times they fall on, world points become screen pixels through the main
// camera, and calls become named messages.
#include <vector>

#include "app/runner/input_script.h"

namespace pimble {

class Engine;

class InputPlayer {
 public:
  explicit InputPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}
  // Queues everything that falls due by `now` (seconds since start), before that frame runs.
  void feed(Engine& engine, double now);
  bool finished() const { return next_ >= events_.size() && gestures_.empty(); }

 private:
  struct Gesture {
    InputEvent event;
    bool pressed = false;
  };
  void startEvent(Engine& engine, const InputEvent& e);
  Vec2 toScreen(Engine& engine, Vec2 world) const;

  std::vector<InputEvent> events_;
  size_t next_ = 0;
  std::vector<Gesture> gestures_;  // drags and rubs in progress; taps waiting for their release
};

}  // namespace pimble
