/*
 * Builds trees of objects and components from parsed JSON, and gathers error lines instead of
 * stopping at the first. The first pass creates the objects and components and queues them; the
 * second reads the component fields, so a field may refer to an object that comes later in the
 * data. Checks then make sure that the methods named by messages and animation events exist on
 * their receivers. During the second pass the builder itself is the context through which fields
 * resolve their references. A single error leaves the caller without roots.
 */
#include "platform/object_builder.h"

#include <exception>
#include <set>

#include "platform/animation_data.h"
#include "platform/asset_library.h"
#include "platform/engine.h"
#include "platform/field_traits.h"
#include "platform/object.h"
#include "platform/object_path.h"
#include "platform/registry.h"

namespace pimble {
namespace {

using nlohmann::json;

// A key outside this set is an error, so a new object property has to be added here as well as
// where it is read.
const std::set<std::string> kObjectKeys{"name", "tag", "layer", "active", "position", "rotation",
                                        "scale", "components", "children"};
const std::string kTemplatePrefix = "template:";

// `data` points into the request's JSON, which therefore has to stay alive and unchanged until the
// field pass is over.
struct PendingComponent {
  Component* component;
  const ClassInfo* info;
  const json* data;
};

struct PendingObject {
  Object* object;
  std::vector<PendingComponent> components;
};

// A controller reference met in the field pass, kept with enough context to word an error about
// its events later.
struct LoadedController {
  Object* owner;
  std::shared_ptr<AnimatorController> controller;
  std::string file;   // as the data names it
  std::string where;  // "Animator.controller"
};

std::string fieldNames(const ClassInfo& info) {
  std::string out;
  for (const FieldInfo& f : info.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

// Good for one run: the queues, root pointers and errors pile up in the members and are not reset.
// The request is held by reference and has to outlive the builder.
class TreeBuilder final : public DataContext {
 public:
  TreeBuilder(Engine& engine, AssetLibrary& assets, const BuildRequest& request)
      : engine_(engine), assets_(assets), request_(request) {}

  std::vector<std::string> run(std::vector<std::unique_ptr<Object>>& roots) {
    roots.clear();
    const json& list = *request_.objects;
    if (!list.is_array()) {
      addError(request_.fileLabel + ": \"" + request_.listKey + "\": expected a list of objects, got " +
               jsonTypeName(list));
      return errors_;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = request_.listKey + "[" + std::to_string(i) + "]";
      if (std::unique_ptr<Object> root = create(list[i], nullptr, where)) {
        // Plain pointers for path lookups; the caller's vector owns the objects.
        roots_.push_back(root.get());
        roots.push_back(std::move(root));
      }
    }
    // Starts only when all roots exist, so a field of the first root can name the third. The
    // checks come after it because they look at the values it has read.
    for (PendingObject& p : pending_) readFields(p);
    for (PendingObject& p : pending_) checkMessages(p);
    checkAnimationEvents();
    // All or nothing. Clearing destroys the trees, so the plain pointers kept in the members must
    // not be followed after this.
    if (!errors_.empty()) roots.clear();
    return errors_;
  }

  // --- DataContext ------------------------------------------------------------------------
  Object* object(const json& ref, std::string& error) override {
    // A null result with `error` left untouched means that no object was asked for, not that the
    // lookup failed.
    if (ref.is_null()) return nullptr;
    if (!ref.is_string()) {
      error = "expected an object path or \"template:<name>\", got " + jsonTypeName(ref);
      return nullptr;
    }
    const std::string path = ref.get<std::string>();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "template:Star" asks for the template "Star".
    if (path.rfind(kTemplatePrefix, 0) == 0) {
      std::vector<std::string> fileErrors;
      Object* t = assets_.templateObject(engine_, path.substr(kTemplatePrefix.size()), error, &fileErrors);
      // The template's own errors join this build's list, so a build that refers to a broken
      // template fails as well.
      for (const std::string& e : fileErrors) addError(e);
      return t;
    }
    return resolveObjectPath(roots_, current_, path, error);
  }

  Component* component(const json& ref, const std::string& kind, bool (*matches)(const Component*),
                       std::string& error) override {
    if (ref.is_null()) return nullptr;
    // The short form names just the object and takes its first component that passes the field's
    // type test.
    if (ref.is_string()) {
      Object* o = object(ref, error);
      if (!o) return nullptr;
      for (const auto& c : o->components())
        if (matches(c.get())) return c.get();
      error = "no " + kind + " on \"" + ref.get<std::string>() + "\"";
      return nullptr;
    }
    if (!ref.is_object()) {
      error = "expected an object path or {\"object\": path, \"component\": class}, got " + jsonTypeName(ref);
      return nullptr;
    }
    for (const auto& [key, value] : ref.items())
      if (key != "object" && key != "component") {
        error = "unknown key \"" + key + "\" in a component reference";
        return nullptr;
      }
    // The two branches yield a temporary copy, which the reference keeps alive. A missing key
    // becomes null and so fails the string test below.
    const json& cls = ref.contains("component") ? ref["component"] : json();
    if (!cls.is_string()) {
      error = "\"component\": expected a class name, got " + jsonTypeName(cls);
      return nullptr;
    }
    const std::string className = cls.get<std::string>();
    // Looked up before the object, so a misspelt class is reported as unknown and not as absent
    // from that object.
    if (!engine_.registry().find(className)) {
      error = "unknown component class \"" + className + "\"";
      return nullptr;
    }
    if (!ref.contains("object") || ref["object"].is_null()) {
      error = "\"object\": missing the path of the object that has the " + className;
      return nullptr;
    }
    Object* o = object(ref["object"], error);
    if (!o) return nullptr;
    // The class name has to be equal, and the first component bearing it decides: if it does not
    // fit the field, the search ends with an error.
    for (const auto& c : o->components())
      if (c->classInfo() && c->classInfo()->name == className) {
        if (matches(c.get())) return c.get();
        error = className + " is not a " + kind;
        return nullptr;
      }
    // object() has succeeded with this reference, so it is known to be a string here.
    error = "no " + className + " on \"" + ref["object"].get<std::string>() + "\"";
    return nullptr;
  }

  std::shared_ptr<Sprite> sprite(const json& ref, std::string& error) override { return assets_.sprite(ref, error); }

  std::shared_ptr<AudioClip> clip(const json& ref, std::string& error) override {
    if (ref.is_null()) return nullptr;
    if (!ref.is_string()) {
      error = "expected a sound file path, got " + jsonTypeName(ref);
      return nullptr;
    }
    return assets_.clip(ref.get<std::string>(), error);
  }

  std::shared_ptr<AnimatorController> controller(const json& ref, std::string& error) override {
    if (ref.is_null()) return nullptr;
    if (!ref.is_string()) {
      error = "expected an animation controller file path, got " + jsonTypeName(ref);
      return nullptr;
    }
    auto c = assets_.controller(ref.get<std::string>(), error);
    // Queued for checkAnimationEvents, together with the object and field that readFields set
    // before this call.
    if (c) controllers_.push_back({current_, c, ref.get<std::string>(), currentField_});
    return c;
  }

 private:
  // --- pass 1: objects and components ---------------------------------------------------
  std::unique_ptr<Object> create(const json& d, Object* parent, const std::string& where) {
    // The node's name is not read yet, so errors place it by its parent's path and its index in
    // the list.
    const std::string at = parent ? "object \"" + parent->path() + "\": " + where : where;
    if (!d.is_object()) {
      addError(request_.fileLabel + ": " + at + ": expected an object, got " + jsonTypeName(d));
      return nullptr;
    }
    std::string name;
    // The default name serves only a root that lacks the key; a name that is present but not text
    // is an error even there.
    const json* nameValue = d.contains("name") ? &d["name"] : nullptr;
    if (nameValue && nameValue->is_string()) {
      name = nameValue->get<std::string>();
    } else if (!nameValue && !parent && !request_.defaultRootName.empty()) {
      name = request_.defaultRootName;
    } else {
      addError(request_.fileLabel + ": " + at + ": \"name\": " +
               (nameValue ? "expected text, got " + jsonTypeName(*nameValue) : std::string("missing")));
      // Carries on under a placeholder so that faults further down the tree show up in the same
      // run; the error just added already rules out the result.
      name = "(unnamed)";
    }
    // A child belongs to its parent, so only a root is handed back through `owned`. For a child
    // the result is null even on success.
    std::unique_ptr<Object> owned;
    Object* o = nullptr;
    if (parent) {
      o = &parent->addChild(name);
    } else {
      owned = std::make_unique<Object>(engine_, name);
      o = owned.get();
    }
    readPlacement(*o, d);
    // The entry is passed on by index because a later push_back may move the elements. Queuing it
    // before the children are created is what puts parents first.
    const size_t index = pending_.size();
    pending_.push_back({o, {}});
    if (d.contains("components")) createComponents(index, d["components"]);
    if (d.contains("children")) {
      const json& kids = d["children"];
      if (!kids.is_array()) {
        fail(*o, "children", "expected a list of objects, got " + jsonTypeName(kids));
      } else {
        for (size_t i = 0; i < kids.size(); ++i) create(kids[i], o, "children[" + std::to_string(i) + "]");
      }
    }
    return owned;
  }

  void readPlacement(Object& o, const json& d) {
    for (const auto& [key, value] : d.items())
      if (!kObjectKeys.count(key)) fail(o, key, "unknown key (an object has " + joinedObjectKeys() + ")");
    // Picks the reader from the variable's type and calls the setter only when the value was read
    // without error. A missing key leaves the object's own default alone.
    auto read = [&](const char* key, auto& value, auto apply) {
      if (!d.contains(key)) return;
      const std::string e = FieldTraits<std::decay_t<decltype(value)>>::read(value, d[key], *this);
      if (e.empty()) {
        apply();
      } else {
        fail(o, key, e);
      }
    };
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position;
    float rotation = 0;
    read("tag", tag, [&] { o.setTag(tag); });
    read("layer", layer, [&] { o.setLayer(layer); });
    read("active", active, [&] { o.setActive(active); });
    read("position", position, [&] { o.setLocalPosition(position); });
    read("rotation", rotation, [&] { o.setLocalRotation(rotation); });
    // Goes to readVec directly instead of through the helper, on a vector that starts at 1, 1, 1.
    if (d.contains("scale")) {
      Vec3 scale{1, 1, 1};
      const std::string e = readVec(d["scale"], &scale.x, 3, 2);
      if (e.empty()) {
        o.setLocalScale(scale);
      } else {
        fail(o, "scale", e);
      }
    }
  }

  static std::string joinedObjectKeys() {
    std::string out;
    for (const std::string& k : kObjectKeys) out += (out.empty() ? "" : ", ") + k;
    return out;
  }

  void createComponents(size_t index, const json& list) {
    Object& o = *pending_[index].object;
    if (!list.is_array()) {
      fail(o, "components", "expected a list of components, got " + jsonTypeName(list));
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const json& c = list[i];
      const std::string where = "components[" + std::to_string(i) + "]";
      if (!c.is_object()) {
        fail(o, where, "expected a component, got " + jsonTypeName(c));
        // A bad entry is reported and passed over, so the ones after it are still checked.
        continue;
      }
      if (!c.contains("type") || !c["type"].is_string()) {
        fail(o, where, "\"type\": expected the component's class name");
        continue;
      }
      const std::string type = c["type"].get<std::string>();
      const ClassInfo* info = engine_.registry().find(type);
      if (!info) {
        fail(o, where, "unknown component class \"" + type + "\"");
        continue;
      }
      Component& made = o.addComponent(info->create());
      // Handled here, before any field is read; readFields skips this key along with "type". A
      // value of the wrong kind is reported, but the component is still queued so its fields get
      // checked too.
      if (c.contains("enabled")) {
        if (c["enabled"].is_boolean()) {
          made.setEnabled(c["enabled"].get<bool>());
        } else {
          fail(o, type + ".enabled", "expected a boolean, got " + jsonTypeName(c["enabled"]));
        }
      }
      pending_[index].components.push_back({&made, info, &c});
    }
  }

  // --- pass 2: fields ---------------------------------------------------------------------
  void readFields(PendingObject& p) {
    // Tells the reference callbacks which object is being read; object() and controller() rely on
    // it.
    current_ = p.object;
    for (const PendingComponent& pc : p.components) {
      for (const auto& [key, value] : pc.data->items()) {
        if (key == "type" || key == "enabled") continue;
        const std::string where = pc.info->name + "." + key;
        const FieldInfo* f = pc.info->findField(key);
        if (!f) {
          fail(*p.object, where, "unknown field (" + pc.info->name + " has: " + fieldNames(*pc.info) + ")");
          continue;
        }
        // Set before the read, since controller() may copy it during the call.
        currentField_ = where;
        std::string e;
        // An exception from a reader becomes an error line for this one field, and the remaining
        // fields are still read.
        try {
          e = f->read(*pc.component, value, *this);
        } catch (const std::exception& ex) {
          e = std::string("cannot read the value: ") + ex.what();
        }
        if (!e.empty()) {
          fail(*p.object, where, e);
          // Remembered so that checkMessages leaves this field out: after a failed read its
          // contents say nothing reliable about the data.
          failedFields_.insert({pc.component, key});
        }
      }
    }
    current_ = nullptr;
  }

  // --- checks of names that reach code ----------------------------------------------------
  static bool hasMethod(const Object& receiver, const std::string& method) {
    // One component with the method is enough; those without class information cannot be asked and
    // are passed over.
    for (const auto& c : receiver.components())
      if (c->classInfo() && c->classInfo()->findMethod(method)) return true;
    return false;
  }

  void checkMessages(const PendingObject& p) {
    for (const PendingComponent& pc : p.components)
      for (const FieldInfo& f : pc.info->fields) {
        // Only fields that can list their calls as pairs of receiver and method name take part.
        if (!f.messages || failedFields_.count({pc.component, f.name})) continue;
        for (const auto& [receiver, method] : f.messages(*pc.component)) {
          // A message without a receiver has nothing to check against and is let through.
          if (!receiver || hasMethod(*receiver, method)) continue;
          fail(*p.object, pc.info->name + "." + f.name,
               "no component of \"" + receiver->path() + "\" has a method \"" + method + "\"");
        }
      }
  }

  void checkAnimationEvents() {
    for (const LoadedController& lc : controllers_) {
      if (!lc.owner) continue;
      // Event methods are looked for on the controller's owner alone, not on its children.
      for (const std::string& method : animatorEventMethods(*lc.controller))
        if (!hasMethod(*lc.owner, method))
          fail(*lc.owner, lc.where,
               "animation event \"" + method + "\" in \"" + lc.file + "\": no component of \"" + lc.owner->path() +
                   "\" has that method");
    }
  }

  // --- errors -----------------------------------------------------------------------------
  void fail(const Object& o, const std::string& where, const std::string& what) {
    addError(request_.fileLabel + ": object \"" + o.path() + "\": " + where + ": " + what);
  }
  void addError(const std::string& line) {
    // insert tells whether the line is new, so errors_ keeps the order of first appearance, and a
    // broken template named by two fields is reported once.
    if (seen_.insert(line).second) errors_.push_back(line);
  }

  Engine& engine_;
  AssetLibrary& assets_;
  const BuildRequest& request_;
  std::vector<Object*> roots_;
  std::vector<PendingObject> pending_;  // parents before children
  Object* current_ = nullptr;
  std::string currentField_;
  // Component and field name of each read that failed, filled by readFields.
  std::set<std::pair<const Component*, std::string>> failedFields_;
  std::vector<LoadedController> controllers_;
  std::vector<std::string> errors_;
  std::set<std::string> seen_;
};

}  // namespace

// An empty result means success. Whatever `roots` held before the call is destroyed in either
// case, and on error it comes back empty.
std::vector<std::string> buildObjectTrees(Engine& engine, AssetLibrary& assets, const BuildRequest& request,
                                          std::vector<std::unique_ptr<Object>>& roots) {
  TreeBuilder builder(engine, assets, request);
  return builder.run(roots);
}

}  // namespace pimble
