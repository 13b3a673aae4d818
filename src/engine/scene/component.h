#pragma once
// Base of every behaviour. The engine calls the lifecycle hooks at fixed moments of the frame
// (see ARCHITECTURE.md); methods that scene data or deferred calls reach by name are listed in
// the class's registry entry, not found by reflection.
#include <string>

#include "engine/core/arg.h"
#include "engine/core/handle.h"

namespace pimble {

class Collider2D;
class Engine;
class Object;
struct ClassInfo;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Engine& engine() const;
  LifeToken& lifeToken() { return token_; }
  // Registry entry of the concrete class; null for a class that was never registered.
  const ClassInfo* classInfo() const { return classInfo_; }
  std::string className() const;
  // Its class has contact calls of its own (an unregistered class is taken to have them).
  bool hearsContacts() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // True once destroy() was asked for, on the component or its object; it goes at the frame's end.
  bool destroyPending() const;

  // Deferred calls of this component's own methods, by registered name, on game time.
  void invoke(const std::string& method, float delay);
  void invokeRepeating(const std::string& method, float delay, float period);
  void cancelInvoke();
  bool isInvoking() const;

  // Lifecycle hooks.
  virtual void awake() {}      // the object is created (or first becomes active)
  virtual void onEnable() {}   // the component becomes active and enabled
  virtual void onDisable() {}  // the component stops being active and enabled
  virtual void start() {}      // once, before its first update
  virtual void update() {}     // every frame while active and enabled
  virtual void onPointerDown() {}   // press over this object's collider
  virtual void onPointerUp() {}     // release of a press that began over it
  virtual void onPointerClick() {}  // release over the same collider the press began on
  virtual void onTriggerEnter2D(Collider2D& other) {}
  virtual void onTriggerStay2D(Collider2D& other) {}  // once per physics step
  virtual void onTriggerExit2D(Collider2D& other) {}
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  const ClassInfo* classInfo_ = nullptr;
  LifeToken token_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyPending_ = false;
};

}  // namespace pimble
