/*
 * Keeps a list of method calls to make on components later in game time, and runs those that are
 * due on each update. Names are checked when a call is scheduled, not when it runs. Called methods
 * may schedule or cancel freely, because update() works from a copy and looks each entry up again
 * by its unique order number.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/registry.h"

namespace pimble {

void Scheduler::schedule(Component& target, const std::string& method, float delay, float period) {
  const ClassInfo* info = target.classInfo();
  if (!info || !info->findMethod(method)) {
    const std::string what = "deferred call of unknown method \"" + method + "\" on " + target.className() +
                             " of \"" + target.object().path() + "\"";
    if (engine_.strictNames()) throw std::logic_error(what);
    engine_.log(what);
    return;
  }
  calls_.push_back({&target, &target, method, engine_.time().time + std::max(0.f, delay), period, nextOrder_++});
}

void Scheduler::cancel(const Component& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.key == &target; });
}

bool Scheduler::pending(const Component& target) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.key == &target && c.target; });
}

void Scheduler::update() {
  if (engine_.paused()) return;
  const double now = engine_.time().time;
  std::erase_if(calls_, [](const Call& c) { return !c.target; });
  // Each call due now runs once this frame, earliest first; calls scheduled while running wait.
  std::vector<Call> due;
  for (const Call& c : calls_)
    if (c.due <= now) due.push_back(c);
  if (due.empty()) return;
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (const Call& d : due) {
    if (engine_.paused()) return;  // a call that paused the game holds the rest until the resume
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == d.order; });
    if (it == calls_.end()) continue;  // cancelled by an earlier call this frame
    Component* target = it->target.get();
    if (it->period >= 0) {
      // Stepping from the old due time keeps the rhythm: due 1.0 with period 0.5, run at 2.1, is
      // next due at 1.5 and catches up one call per frame. The minimum keeps a zero period moving
      // forward.
      it->due += std::max(it->period, 1e-4f);
    } else {
      calls_.erase(it);
    }
    // The entry is already moved on or erased, since the method may change calls_ and invalidate
    // the iterator.
    if (target) engine_.callMethod(*target, d.method);
  }
}

}  // namespace pimble
