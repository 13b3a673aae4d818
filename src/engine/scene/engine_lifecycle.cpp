// The creation and removal calls of components, as objects enter, turn on and off, and leave.
#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scheduler.h"

namespace pimble {

// Each flag is set before its call, so a hook that switches the component again re-enters here
// without repeating that call. Nothing runs until the object has entered the scene.
void Engine::noteEnabledChanged(Component& c) {
  Object& o = c.object();
  if (!o.inScene_) return;
  if (o.activeInHierarchy_) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    // Tested afresh because awake may have turned the component or its object off.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyPending_ && o.activeInHierarchy_) {
      c.enabledCalled_ = true;
      c.onEnable();
      if (!c.started_) pendingStart_.push_back(&c);
    }
  }
  // onDisable answers only an onEnable that ran, so the two stay paired.
  if ((!c.enabled_ || !o.activeInHierarchy_) && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
}

void Engine::noteComponentAdded(Component& c) { noteEnabledChanged(c); }

void Engine::enterScene(Object& o) {
  o.inScene_ = true;
  for (auto& child : o.children_) enterScene(*child);
}

// The whole tree is marked first, since noteEnabledChanged ignores components whose object is not
// in the scene.
void Engine::runCreationCalls(Object& root) {
  enterScene(root);
  root.activeInHierarchy_ = false;
  root.refreshActive(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

void Engine::callDisable(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.onDisable();
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) callDisable(*o.children_[i]);
}

// A component that never awoke gets no onDestroy, but its scheduled work is cancelled either way.
void Engine::callDestroy(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    scheduler_->cancel(c);
    if (c.awoken_) {
      c.awoken_ = false;
      c.onDestroy();
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) callDestroy(*o.children_[i]);
}

// onDisable reaches the whole tree before the first onDestroy runs.
void Engine::destroyNow(Object& o) {
  callDisable(o);
  callDestroy(o);
  std::erase_if(persistent_, [&](const Object* p) { return p == &o; });
  if (o.parent_) {
    o.parent_->detachChild(&o);  // the returned owner goes out of scope here
  } else {
    takeRoot(&o);
  }
}

}  // namespace pimble
