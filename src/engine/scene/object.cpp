/*
 * Keeps the scene tree consistent while objects move, switch on or off and gain components.
 * Ownership of a child passes as a unique_ptr between a parent's list and the engine's roots, and
 * changes to the tree, names or activity are reported to the engine. World placement is not
 * cached: it is computed up the parent chain on each call, so its cost grows with depth.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace pimble {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
  name_ = std::move(name);
  engine_->noteActivityChanged();  // a lookup by name may now find another object
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Outside the scene only the object's own flag changes; activeInHierarchy_ stays as it is and no
// hooks run.
void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (inScene_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// An object is active only if its own flag and its parent's state both are. When the result is
// unchanged the walk stops here, since nothing below can change through this object. The new state
// is stored before the hooks run, so they already see it.
void Object::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_->noteActivityChanged();
  // Index loops: a hook may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) engine_->noteEnabledChanged(*components_[i]);
  for (size_t i = 0; i < children_.size(); ++i) {
    children_[i]->refreshActive(activeInHierarchy_);
    if (activeInHierarchy_ != now) return;  // a hook switched us again; that call finished the walk
  }
}

// Takes one name per step and the first child that matches, without backtracking: with two
// children "A", "A/B" searches only the first. An empty part, as in "A//B", matches only a child
// whose name is empty.
Object* Object::findChild(std::string_view path) const {
  const Object* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const Object* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return const_cast<Object*>(at == this ? nullptr : at);
}

bool Object::isDescendantOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void Object::attachChild(std::unique_ptr<Object> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  engine_->noteStructureChanged();
}

// Hands ownership to the caller, or returns null and changes nothing when `child` is not a direct
// child.
std::unique_ptr<Object> Object::detachChild(Object* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Object> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  engine_->noteStructureChanged();
  return out;
}

Object& Object::addChild(std::string name) {
  auto child = std::make_unique<Object>(*engine_, std::move(name));
  // Taken before the move; the object stays at the same heap address, so the reference outlives
  // the change of owner.
  Object& ref = *child;
  if (inScene_) {
    engine_->adopt(std::move(child), this);
  } else {
    attachChild(std::move(child));
  }
  return ref;
}

void Object::setParent(Object* parent, bool keepWorldPlacement) {
  // Moving under itself or a descendant would make a cycle that cuts the subtree off from the
  // roots.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // Read before detaching, because these values depend on the old parent.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  std::unique_ptr<Object> self;
  if (parent_) {
    self = parent_->detachChild(this);
  } else {
    self = engine_->takeRoot(this);
  }
  if (!self) return;
  if (parent) {
    parent->attachChild(std::move(self));
  } else {
    engine_->putRoot(std::move(self));
  }
  if (keepWorldPlacement) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    // World scale 3 under a parent of scale 2 gives a local 1.5. A parent axis of 0 gives 0
    // instead of dividing by zero.
    localScale_ = {ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0, ps.z ? worldScale.z / ps.z : 0};
  }
  // Runs last, so hooks find the object under its new parent and already placed.
  if (inScene_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Affine2 Object::localToWorld() const {
  Affine2 local = Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
  // The local transform applies first, then the parent's.
  return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Object::position() const {
  if (!parent_) return localPosition_;
  const Vec2 p = parent_->localToWorld().apply(localPosition_.xy());
  // The 2D transform covers only x and y; z simply adds up along the chain, untouched by scale.
  return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void Object::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec2 p = parent_->worldToLocal().apply(world.xy());
  localPosition_ = {p.x, p.y, world.z - parent_->position().z};
}

float Object::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Object::setRotation(float degrees) { localRotation_ = parent_ ? degrees - parent_->rotation() : degrees; }

Vec3 Object::lossyScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Component& Object::addComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  component->object_ = this;
  // Looked up by the component's dynamic type, and only when its creator has not set the class
  // already.
  if (!component->classInfo_) component->classInfo_ = engine_->registry().find(typeid(ref));
  components_.push_back(std::move(component));
  contactListeners_ += ref.hearsContacts() ? 1 : 0;
  engine_->noteStructureChanged();
  if (inScene_) engine_->noteComponentAdded(ref);
  return ref;
}

}  // namespace pimble
