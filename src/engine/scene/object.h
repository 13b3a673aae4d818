#pragma once
// A node of the scene tree: name, tag, active flag, placement, components and children.
// An object owns its components and its children; everything else refers to it by Handle.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace pimble {

class Component;
class Engine;

class Object {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Engine& engine() const { return *engine_; }
  LifeToken& lifeToken() { return token_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // "/"-joined names from the root, for diagnostics and the dump.
  std::string path() const;

  // Active flags. Turning an object on or off runs the enable/disable calls of its subtree.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // True once destroy() was asked for; the object goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Object* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Finds a descendant by a "/"-separated path of names, active or not.
  Object* findChild(std::string_view path) const;
  bool isDescendantOf(const Object* ancestor) const;
  // Moves this object under another parent (nullptr: the scene root), keeping its world placement.
  void setParent(Object* parent, bool keepWorldPlacement = true);
  Object& addChild(std::string name);

  // Placement. Local values are relative to the parent; world values compose the parents.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  float localRotation() const { return localRotation_; }  // degrees about z
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float degrees);
  Vec3 lossyScale() const;
  Affine2 localToWorld() const;
  Affine2 worldToLocal() const { return localToWorld().inverse(); }

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T& addComponent();
  Component& addComponent(std::unique_ptr<Component> component);
  // Some component of the object has contact calls of its own: a physics step passes the
  // object by otherwise.
  bool hearsContacts() const { return contactListeners_ != 0; }
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

 private:
  friend class Engine;
  friend class Component;
  void refreshActive(bool parentActive);
  void attachChild(std::unique_ptr<Object> child);
  std::unique_ptr<Object> detachChild(Object* child);

  Engine* engine_;
  LifeToken token_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object enters the scene
  bool inScene_ = false;            // templates and objects under construction are not in the scene
  bool destroyPending_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t contactListeners_ = 0;  // components whose class hears contacts
  Vec3 localPosition_;
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
};

}  // namespace pimble

#include "engine/scene/object_templates.h"
