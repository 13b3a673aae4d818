#pragma once
// Named deferred calls: a component's own method, by its registered name, once after a delay
// or repeating, on game time. They stand still while the game is paused.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace pimble {

class Component;
class Engine;
struct MethodInfo;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  // period < 0: once. A name the component's class does not register is a programming error:
  // it throws when the engine is strict (tests, debug builds) and is logged and dropped otherwise.
  void schedule(Component& target, const std::string& method, float delay, float period = -1);
  void cancel(const Component& target);
  bool pending(const Component& target) const;
  size_t size() const { return queue_.size() + held_.size(); }
  // Runs the calls that fall due by the current game time (once per frame): earliest first,
  // and among calls due at the same time in the order they were scheduled. Each call runs at
  // most once a frame; calls scheduled while they run wait for the next frame.
  void update();

 private:
  struct Call {
    Handle<Component> target;
    const Component* key;
    const MethodInfo* method;  // found when the call is scheduled
    double due;
    float period;
    uint64_t order;
  };
  // Orders the queue as a min-heap on (due, order).
  static bool later(const Call& a, const Call& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
  void push(Call call);
  void run(const Call& call);

  Engine& engine_;
  std::vector<Call> queue_;  // a heap: the next call due at the front
  std::vector<Call> held_;   // scheduled or repeated during update(), queued once it ends
  bool updating_ = false;
  uint64_t nextOrder_ = 0;
};

}  // namespace pimble
