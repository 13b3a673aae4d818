// The scene tree: the root list, objects made, cloned and destroyed, and finding them by name.
#include <algorithm>
#include <functional>

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace pimble {

// Hands ownership to the caller: dropping the result destroys the tree, which is how destroyNow
// frees a root. An object that is not a root gives null and leaves the list as it was.
std::unique_ptr<Object> Engine::takeRoot(Object* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> out = std::move(*it);
  roots_.erase(it);
  noteStructureChanged();
  return out;
}

void Engine::putRoot(std::unique_ptr<Object> root) {
  roots_.push_back(std::move(root));
  noteStructureChanged();
}

Object& Engine::createObject(std::string name, Object* parent) {
  return adopt(std::make_unique<Object>(*this, std::move(name)), parent);
}

// The reference is taken before the pointer is moved away. Under a parent outside the scene no
// creation calls run here.
Object& Engine::adopt(std::unique_ptr<Object> root, Object* parent) {
  Object& ref = *root;
  if (parent) {
    parent->attachChild(std::move(root));
  } else {
    putRoot(std::move(root));
  }
  if (!parent || parent->inScene_) runCreationCalls(ref);
  return ref;
}

// First of two passes: it builds objects and components and records which was copied from which,
// but copies no registered fields. A field may refer to a part further down the tree that has no
// copy yet.
std::unique_ptr<Object> Engine::cloneTree(const Object& src, Remap& remap,
                                          std::vector<std::pair<Component*, const Component*>>& pairs) {
  auto copy = std::make_unique<Object>(*this, src.name());
  copy->tag_ = src.tag_;
  copy->layer_ = src.layer_;
  copy->activeSelf_ = src.activeSelf_;
  copy->localPosition_ = src.localPosition_;
  copy->localRotation_ = src.localRotation_;
  copy->localScale_ = src.localScale_;
  remap.objects[&src] = copy.get();
  for (const auto& c : src.components_) {
    const ClassInfo* info = c->classInfo();
    if (!info || c->destroyPending_) continue;  // an unregistered class cannot be copied field by field
    std::unique_ptr<Component> made = info->create();
    made->enabled_ = c->enabled_;
    made->classInfo_ = info;
    Component& ref = copy->addComponent(std::move(made));
    remap.components[c.get()] = &ref;
    pairs.emplace_back(&ref, c.get());
  }
  for (const auto& child : src.children_) copy->attachChild(cloneTree(*child, remap, pairs));
  return copy;
}

// A copy of the tree whose references into the original point at the copy's own parts.
std::unique_ptr<Object> Engine::cloneWithFields(const Object& original) {
  Remap remap;
  std::vector<std::pair<Component*, const Component*>> pairs;
  std::unique_ptr<Object> copy = cloneTree(original, remap, pairs);
  // By now the maps are complete. If a component on A refers to A's child B, the clone's field
  // gets the clone of B; a reference to an object C outside the tree stays on C.
  for (auto& [dst, src] : pairs)
    for (const FieldInfo& f : src->classInfo()->fields) f.copy(*dst, *src, remap);
  return copy;
}

Object& Engine::instantiate(const Object& original, Object* parent) {
  return adopt(cloneWithFields(original), parent);
}

Object& Engine::instantiate(const Object& original, Vec3 position, float rotation, Object* parent) {
  std::unique_ptr<Object> copy = cloneWithFields(original);
  Object& ref = *copy;
  // Placed before it enters the scene, so its creation calls already see where it stands.
  if (parent) parent->attachChild(std::move(copy));
  ref.setPosition(position);
  ref.setRotation(rotation);
  // Without a parent the copy is still owned here and adopt does the rest; with one it has already
  // moved, and only the creation calls remain.
  if (!parent) return adopt(std::move(copy), nullptr);
  if (parent->inScene_) runCreationCalls(ref);
  return ref;
}

// Removal waits for endOfFrame. The whole subtree is marked at once, so a later request for a
// child is ignored, but only the top is queued, since destroyNow takes the children along.
void Engine::destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  std::function<void(Object&)> mark = [&](Object& o) {
    o.destroyPending_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  mark(*object);
  pendingDestroyObjects_.push_back(object);
}

// The mark also keeps noteEnabledChanged from calling onEnable while the component waits for its
// removal.
void Engine::destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingDestroyComponents_.push_back(component);
}

// Made a root first, because loadSceneNow looks only at roots when it picks what survives.
void Engine::dontDestroyOnLoad(Object* object) {
  if (!object) return;
  if (object->parent_) object->setParent(nullptr);
  if (!isPersistent(object)) persistent_.push_back(object);
}

bool Engine::isPersistent(const Object* object) const {
  return std::find(persistent_.begin(), persistent_.end(), object) != persistent_.end();
}

std::vector<Object*> Engine::allObjects() const {
  std::vector<Object*> out;
  forEachInScene([&](Object& o) { out.push_back(&o); });
  return out;
}

// Inactive objects are passed over. With several matches the first one visited wins, though the
// walk still runs to its end.
Object* Engine::find(const std::string& name) const {
  Object* found = nullptr;
  forEachInScene([&](Object& o) {
    if (!found && o.activeInHierarchy() && o.name() == name) found = &o;
  });
  return found;
}

// An empty tag finds nothing, rather than the first object without a tag.
Object* Engine::findWithTag(const std::string& tag) const {
  Object* found = nullptr;
  forEachInScene([&](Object& o) {
    if (!found && o.activeInHierarchy() && !tag.empty() && o.tag() == tag) found = &o;
  });
  return found;
}

std::vector<Object*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  forEachInScene([&](Object& o) {
    if (o.activeInHierarchy() && !tag.empty() && o.tag() == tag) out.push_back(&o);
  });
  return out;
}

}  // namespace pimble
