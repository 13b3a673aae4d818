/*
 * Runs component methods by name at a later game time. schedule looks the method up and passes a
 * Call to push, which puts it on a heap ordered by due time, or into held_ while update is
 * running. update takes the due calls off the heap one by one, runs them, and then merges held_
 * into the heap, so the heap gains no entries inside the loop.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace pimble {

void Scheduler::schedule(Component& target, const std::string& method, float delay, float period) {
  const ClassInfo* info = target.classInfo();
  const MethodInfo* m = info ? info->findMethod(method) : nullptr;
  if (!m) {
    const std::string what = "deferred call of unknown method \"" + method + "\" on " + target.className() +
                             " of \"" + target.object().path() + "\"";
    if (engine_.strictNames()) throw std::logic_error(what);
    engine_.log(what);
    return;
  }
  // A negative delay counts as zero. nextOrder_ settles ties, since a heap by itself keeps no
  // order among equal due times.
  push({&target, &target, m, engine_.time().time + std::max(0.f, delay), period, nextOrder_++});
}

void Scheduler::push(Call call) {
  if (updating_) {
    held_.push_back(std::move(call));
    return;
  }
  queue_.push_back(std::move(call));
  std::push_heap(queue_.begin(), queue_.end(), later);
}

void Scheduler::cancel(const Component& target) {
  const auto mine = [&](const Call& c) { return c.key == &target; };
  std::erase_if(held_, mine);
  // Erasing entries breaks the heap order, so the heap is rebuilt. A running call may cancel its
  // own component, because update has already moved that call out of queue_.
  if (std::erase_if(queue_, mine) > 0) std::make_heap(queue_.begin(), queue_.end(), later);
}

bool Scheduler::pending(const Component& target) const {
  const auto live = [&](const Call& c) { return c.key == &target && c.target; };
  return std::any_of(queue_.begin(), queue_.end(), live) || std::any_of(held_.begin(), held_.end(), live);
}

void Scheduler::run(const Call& call) {
  Component* target = call.target.get();
  if (!target) return;
  if (call.method->arg == ArgKind::None) {
    call.method->call(*target, Arg{});
  } else {
    engine_.callMethod(*target, call.method->name);  // logs why an argument is missing
  }
}

void Scheduler::update() {
  if (engine_.paused()) return;
  const double now = engine_.time().time;
  updating_ = true;
  try {
    while (!queue_.empty() && queue_.front().due <= now) {
      std::pop_heap(queue_.begin(), queue_.end(), later);
      Call call = std::move(queue_.back());
      queue_.pop_back();
      if (!call.target) continue;  // its component is gone
      if (call.period >= 0) {
        // The next repeat is queued before the call runs, so the call can cancel it.
        Call next = call;
        // Counted from the due time, not from now, so lateness does not add up: a call due at 1.0
        // with period 0.5 that runs at 1.2 is next due at 1.5. The minimum step moves a zero
        // period forward.
        next.due += std::max(call.period, 1e-4f);
        held_.push_back(std::move(next));
      }
      run(call);
      if (engine_.paused()) break;  // a call that paused the game holds the rest until the resume
    }
  } catch (...) {
    updating_ = false;
    throw;
  }
  updating_ = false;
  for (Call& c : held_) {
    queue_.push_back(std::move(c));
    std::push_heap(queue_.begin(), queue_.end(), later);
  }
  held_.clear();
}

}  // namespace pimble
