/*
 * Passes a component's requests on to its engine, reached through the object that owns it. The
 * deferred calls and engine() itself need that object to be set, while the state queries also work
 * without one.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scheduler.h"

namespace pimble {

Engine& Component::engine() const { return object_->engine(); }

std::string Component::className() const { return classInfo_ ? classInfo_->name : "unregistered component"; }

// Setting the same value again sends no notice. The flag changes before the engine is told, so the
// new state is already readable; outside the scene only the flag changes.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_ && object_->inScene_) engine().noteEnabledChanged(*this);
}

bool Component::destroyPending() const { return destroyPending_ || (object_ && object_->destroyPending()); }

bool Component::hearsContacts() const { return !classInfo_ || classInfo_->hearsContacts; }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::invoke(const std::string& method, float delay) { engine().scheduler().schedule(*this, method, delay); }

void Component::invokeRepeating(const std::string& method, float delay, float period) {
  engine().scheduler().schedule(*this, method, delay, period);
}

void Component::cancelInvoke() { engine().scheduler().cancel(*this); }

bool Component::isInvoking() const { return engine().scheduler().pending(*this); }

}  // namespace pimble
