#pragma once
// Named deferred calls: a component's own method, by its registered name, once after a delay
// or repeating, on game time. They stand still while the game is paused.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/handle.h"

namespace pimble {

class Component;
class Engine;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  // period < 0: once. A name the component's class does not register is a programming error:
  // it throws when the engine is strict (tests, debug builds) and is logged and dropped otherwise.
  void schedule(Component& target, const std::string& method, float delay, float period = -1);
  void cancel(const Component& target);
  bool pending(const Component& target) const;
  size_t size() const { return calls_.size(); }
  // Runs the calls that fall due by the current game time (once per frame).
  void update();

 private:
  struct Call {
    Handle<Component> target;
    const Component* key;
    std::string method;
    double due;
    float period;
    uint64_t order;
  };
  Engine& engine_;
  std::vector<Call> calls_;
  uint64_t nextOrder_ = 0;
};

}  // namespace pimble
