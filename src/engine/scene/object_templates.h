/*
 * Typed component lookups, all built on getComponent, which matches by dynamic_cast, so T may also
 * be a base class.
 */
#pragma once
// Template members of Object, kept apart so object.h reads as an interface.
#include <type_traits>

#include "engine/scene/component.h"

namespace pimble {

template <class T>
T& Object::addComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(addComponent(std::make_unique<T>()));
}

// Returns the first match in the order components were added, passing over those already waiting
// to be destroyed.
template <class T>
T* Object::getComponent() const {
  for (const auto& c : components_)
    if (!c->destroyPending_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroyPending_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  // Objects outside the scene, such as templates, are never marked active, so the inactive test
  // applies only within it.
  if (!includeInactive && !activeInHierarchy_ && inScene_) return nullptr;
  // The object itself comes first, then each child's whole subtree in turn.
  if (auto* t = getComponent<T>()) return t;
  for (const auto& child : children_)
    if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* Object::getComponentInParent() const {
  // Starts at this object and ignores active flags.
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace pimble
