/*
 * Turns JSON descriptions into live object trees in two passes. The first makes the objects and
 * components, expands pieces and applies placement, but only queues component fields, because a
 * field may name an object that comes later in the data. The second reads the queued fields, with
 * the builder itself as the context that resolves paths, templates and asset files; then method
 * names in messages and animation events are checked against the finished objects. Errors are
 * collected along the way instead of stopping the build, and the caller receives the trees only if
 * there were none.
 */
#include "engine/assets/object_builder.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <set>

#include "engine/animation/animation_data.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"
#include "engine/assets/piece_scope.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace pimble {
namespace {

using nlohmann::json;

const std::set<std::string> kObjectKeys{"name", "tag", "layer", "active", "position", "rotation",
                                        "scale", "components", "children"};
// Keys that go straight to readPlacement, both on a piece instance and in an override. "name" is
// absent because place() settles an instance's name itself, and an override cannot rename an
// object.
const std::set<std::string> kPlacementKeys{"tag", "layer", "active", "position", "rotation", "scale"};
const std::set<std::string> kInstanceKeys{"piece", "name", "tag", "layer", "active", "position",
                                          "rotation", "scale", "overrides", "children"};
const std::string kTemplatePrefix = "template:";

// Where an error is reported: the object whose path it names, what goes before the key, and a
// note saying which piece the data came from.
struct ErrorSite {
  const Object* object = nullptr;
  // Put before the key in a message, such as overrides "Body": for an entry inside an override;
  // empty for an object's own keys.
  std::string prefix;
  std::string note;
};

// Fields to read in pass 2: a component's own description, or an override of some of its
// fields. The last description of a field to be registered is the one read.
struct PendingComponent {
  Object* object;
  Component* component;
  const ClassInfo* info;
  // Points into the request's JSON or a piece's body, not at a copy, so that JSON must live until
  // pass 2 is done.
  const json* data;
  // The piece whose paths the values are written in, null outside every piece. For an override
  // this is the scope of whoever placed the piece, not the piece itself.
  const PieceScope* scope;
  ErrorSite site;
  bool isOverride = false;
};

// A controller some field loaded, remembered so that its event names can be checked once all
// fields are read.
struct LoadedController {
  Object* owner;
  std::shared_ptr<AnimatorController> controller;
  std::string file;   // as the data names it
  std::string where;  // "Animator.controller"
  std::string note;   // the piece the controller was named in, if any
};

std::string fieldNames(const ClassInfo& info) {
  std::string out;
  for (const FieldInfo& f : info.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

// Good for one run only: the queues, errors and counters are never reset.
class TreeBuilder final : public DataContext {
 public:
  TreeBuilder(Engine& engine, AssetLibrary& assets, const BuildRequest& request)
      : engine_(engine), assets_(assets), request_(request) {}

  // All or nothing: `roots` is emptied first and filled only when no error was recorded. Otherwise
  // the half-built objects are destroyed with the builder.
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
      if (Object* root = create(list[i], nullptr, where, nullptr)) roots_.push_back(root);
    }
    // Starts only after every root has its whole tree, so a field of the first object can refer to
    // the last. The order matters too: overrides are queued after the component they change.
    for (size_t i = 0; i < pending_.size(); ++i) readFields(i);
    // Overrides are skipped because the component's own entry is checked with its final values,
    // including the overridden ones.
    for (const PendingComponent& pc : pending_)
      if (!pc.isOverride) checkMessages(pc);
    checkAnimationEvents();
    if (errors_.empty()) roots = std::move(owned_);
    return errors_;
  }

  // --- DataContext ------------------------------------------------------------------------
  Object* object(const json& ref, std::string& error) override {
    if (ref.is_null()) return nullptr;
    if (!ref.is_string()) {
      error = "expected an object path or \"template:<name>\", got " + jsonTypeName(ref);
      return nullptr;
    }
    const std::string path = ref.get<std::string>();
    // "template:Duck" asks the library for "Duck" and never looks in the tree being built.
    if (path.rfind(kTemplatePrefix, 0) == 0) {
      std::vector<std::string> fileErrors;
      Object* t = assets_.templateObject(engine_, path.substr(kTemplatePrefix.size()), error, &fileErrors);
      // The template file's own problems join this build's errors; addError drops repeats, so a
      // broken template named by ten fields is listed once.
      for (const std::string& e : fileErrors) addError(e);
      return t;
    }
    // Depends on scope_ and current_, which readFields sets for the component being read.
    return resolveInScope(roots_, scope_, current_, path, error);
  }

  // Accepts two forms. A plain path gives the first component on that object that `matches`
  // accepts; {"object", "component"} picks by class name and then checks that the class fits
  // `kind`. The second form is needed when several components on one object would match.
  Component* component(const json& ref, const std::string& kind, bool (*matches)(const Component*),
                       std::string& error) override {
    if (ref.is_null()) return nullptr;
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
    // A missing "component" becomes JSON null here, so it falls into the same error as a value of
    // the wrong type.
    const json& cls = ref.contains("component") ? ref["component"] : json();
    if (!cls.is_string()) {
      error = "\"component\": expected a class name, got " + jsonTypeName(cls);
      return nullptr;
    }
    const std::string className = cls.get<std::string>();
    // Checked before the object is looked up, so a misspelt class is reported as unknown rather
    // than as absent from the object.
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
    // The first component of the named class decides: if it does not match, the search ends with
    // an error instead of trying the next.
    for (const auto& c : o->components())
      if (c->classInfo() && c->classInfo()->name == className) {
        if (matches(c.get())) return c.get();
        error = className + " is not a " + kind;
        return nullptr;
      }
    error = "no " + className + " on \"" + ref["object"].get<std::string>() + "\"";
    return nullptr;
  }

  std::shared_ptr<Sprite> sprite(const json& ref, std::string& error) override { return assets_.sprite(ref, error); }
  // Takes the same references as sprite(), so a field wanting a bare texture can use either form;
  // only the sprite's texture is kept.
  std::shared_ptr<Texture> texture(const json& ref, std::string& error) override {
    const std::shared_ptr<Sprite> picture = sprite(ref, error);
    return picture ? picture->texture : nullptr;
  }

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
    // current_ and currentField_ tell whose field is being read, since the caller passes only the
    // reference. The owner is needed later because events are looked up on its components.
    if (c) controllers_.push_back({current_, c, ref.get<std::string>(), currentField_, noteFor(scope_)});
    return c;
  }

 private:
  // --- pass 1: objects and components ---------------------------------------------------
  // Makes the object `d` describes (a root when `parent` is null) with its components and
  // children; `name`, when given, replaces the description's own. Null when nothing was made.
  Object* create(const json& d, Object* parent, const std::string& where, const PieceScope* scope,
                 const std::string* name = nullptr) {
    // The object does not exist yet, so messages name its parent and its place in the list, such
    // as children[2].
    const std::string at = parent ? "object \"" + parent->path() + "\": " + where : where;
    if (!d.is_object()) {
      addError(request_.fileLabel + ": " + at + ": expected an object, got " + jsonTypeName(d) + noteFor(scope));
      return nullptr;
    }
    // Comes before the depth check because place() calls back here with the piece's body, which is
    // counted then.
    if (d.contains("piece")) return place(d, parent, where, scope, name);
    // Stops runaway recursion. depth_ counts the create() calls still open, so with a limit of 3 a
    // fourth nested call would be refused.
    if (depth_ == kMaxObjectDepth) {
      addError(request_.fileLabel + ": " + at + ": objects nested more than " + std::to_string(kMaxObjectDepth) +
               " deep" + noteFor(scope));
      return nullptr;
    }
    ++depth_;
    // Lowers the count on every way out, exceptions included, so siblings start from the same
    // depth.
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth_};
    std::string ownName;
    const json* nameValue = d.contains("name") ? &d["name"] : nullptr;
    // A given name wins, then the description's own, then the request's default, which is for
    // roots only. Without any of them the object is still made as "(unnamed)", so problems further
    // down are found in the same run.
    if (name) {
      ownName = *name;
    } else if (nameValue && nameValue->is_string()) {
      ownName = nameValue->get<std::string>();
    } else if (!nameValue && !parent && !request_.defaultRootName.empty()) {
      ownName = request_.defaultRootName;
    } else {
      addError(request_.fileLabel + ": " + at + ": \"name\": " +
               (nameValue ? "expected text, got " + jsonTypeName(*nameValue) : std::string("missing")) +
               noteFor(scope));
      ownName = "(unnamed)";
    }
    Object* o = nullptr;
    if (parent) {
      o = &parent->addChild(ownName);
    } else {
      owned_.push_back(std::make_unique<Object>(engine_, ownName));
      o = owned_.back().get();
    }
    const ErrorSite site{o, "", noteFor(scope)};
    for (const auto& [key, value] : d.items())
      if (!kObjectKeys.count(key)) fail(site, key, "unknown key (an object has " + joined(kObjectKeys) + ")");
    readPlacement(*o, d, site);
    if (d.contains("components")) createComponents(*o, d["components"], scope, site);
    if (d.contains("children")) createChildren(*o, d["children"], scope, site, "children");
    return o;
  }

  // Uses `key` and the site's prefix to say where a child sits. An entry that cannot be built is
  // reported and skipped, and its siblings are still made.
  void createChildren(Object& o, const json& kids, const PieceScope* scope, const ErrorSite& site,
                      const std::string& key) {
    if (!kids.is_array()) {
      fail(site, key, "expected a list of objects, got " + jsonTypeName(kids));
      return;
    }
    for (size_t i = 0; i < kids.size(); ++i)
      create(kids[i], &o, site.prefix + key + "[" + std::to_string(i) + "]", scope);
  }

  // --- pieces -----------------------------------------------------------------------------
  // Builds the piece an instance description names, gives it the instance's name (or `name`,
  // when a piece's root is itself an instance) and placement, adds the instance's children and
  // applies its overrides.
  Object* place(const json& d, Object* parent, const std::string& where, const PieceScope* scope,
                const std::string* givenName) {
    const std::string at = parent ? "object \"" + parent->path() + "\": " + where : where;
    auto refuse = [&](const std::string& what) {
      addError(request_.fileLabel + ": " + at + ": " + what + noteFor(scope));
      return nullptr;
    };
    const json& pieceRef = d["piece"];
    if (!pieceRef.is_string()) return refuse("\"piece\": expected a piece name, got " + jsonTypeName(pieceRef));
    const std::string piece = pieceRef.get<std::string>();
    // placing_ holds the pieces being expanded right now. If "a" places "b" and "b" places "a",
    // the list is [a, b] when "a" comes up again, and the message reads a -> b -> a.
    if (std::find(placing_.begin(), placing_.end(), piece) != placing_.end()) {
      std::string chain;
      for (const std::string& p : placing_) chain += p + " -> ";
      return refuse("piece \"" + piece + "\" places itself (" + chain + piece + ")");
    }
    std::string error;
    std::shared_ptr<const json> body = assets_.piece(piece, error);
    if (!body) return refuse("\"piece\": " + error);
    // Queued fields point into this JSON, so it is held until the builder goes.
    pieceBodies_.push_back(body);
    if (request_.placedPieces) request_.placedPieces->insert(piece);

    const json* ownName = body->contains("name") ? &(*body)["name"] : nullptr;
    if (ownName && !ownName->is_string())
      return refuse("piece \"" + piece + "\": \"name\": expected text, got " + jsonTypeName(*ownName));
    // The piece's own root name, or the piece's name when the body has none. It goes into the
    // scope even when the instance is called something else: body "Duck" placed as "Left" makes an
    // object "Left" with "Duck" still in the scope.
    const std::string rootName = ownName ? ownName->get<std::string>() : piece;
    std::string name = givenName ? *givenName : rootName;
    if (!givenName && d.contains("name")) {
      if (!d["name"].is_string()) return refuse("\"name\": expected text, got " + jsonTypeName(d["name"]));
      name = d["name"].get<std::string>();
    }
    // The root is null until create() returns. That is fine because queued fields keep only the
    // scope's address and use it in pass 2, and a deque does not move its elements when it grows
    // at the end.
    scopes_.push_back(PieceScope{nullptr, rootName, piece, scope});
    PieceScope* inner = &scopes_.back();
    placing_.push_back(piece);
    Object* o = create(*body, parent, where, inner, &name);
    // Popped before the instance's children and overrides are handled, so an instance may have
    // another instance of the same piece as its child without counting as a cycle.
    placing_.pop_back();
    if (!o) return nullptr;
    inner->root = o;

    const ErrorSite site{o, "", noteFor(scope)};
    // Collected first and applied over what the body set. Keys the instance leaves out keep the
    // piece's values: a body with scale 2 placed with only a position stays at scale 2.
    json placement = json::object();
    for (const auto& [key, value] : d.items()) {
      if (kPlacementKeys.count(key)) {
        placement[key] = value;
      } else if (!kInstanceKeys.count(key)) {
        fail(site, key, "unknown key (a piece instance has " + joined(kInstanceKeys) + ")");
      }
    }
    readPlacement(*o, placement, site);
    // These children are written by whoever places the piece, so they get the outer scope, not the
    // piece's.
    if (d.contains("children")) createChildren(*o, d["children"], scope, site, "children");
    // Comes after the body's components are queued, which is what makes overrides win. With nested
    // pieces the outer instance is queued last, so its value beats the inner one's.
    if (d.contains("overrides")) applyOverrides(*o, d["overrides"], *inner, site);
    return o;
  }

  void applyOverrides(Object& instance, const json& overrides, const PieceScope& piece, const ErrorSite& site) {
    if (!overrides.is_object()) {
      fail(site, "overrides", "expected {\"<path in the piece>\": {...}}, got " + jsonTypeName(overrides));
      return;
    }
    for (const auto& [path, entry] : overrides.items()) {
      const ErrorSite at{&instance, site.prefix + "overrides \"" + path + "\": ", site.note};
      std::string error;
      Object* target = objectInPiece(instance, path, piece.piece, error);
      if (!target) {
        // The empty key leaves just the prefix, whose trailing colon fail() trims.
        fail(at, "", error);
        continue;
      }
      if (!entry.is_object()) {
        fail(at, "", "expected {\"<key or component class>\": ...}, got " + jsonTypeName(entry));
        continue;
      }
      json placement = json::object();
      for (const auto& [key, value] : entry.items()) {
        if (kPlacementKeys.count(key)) {
          placement[key] = value;
        } else if (key == "components") {
          // Components and children added by an override belong to the placing side, so their
          // paths resolve in the outer scope.
          createComponents(*target, value, piece.outer, at);
        } else if (key == "children") {
          createChildren(*target, value, piece.outer, at, "children");
        } else {
          // Anything else is taken to be a component class, so a misspelt key is reported as an
          // unknown key or class.
          overrideComponent(*target, key, value, piece, at);
        }
      }
      readPlacement(*target, placement, at);
    }
  }

  void overrideComponent(Object& target, const std::string& className, const json& fields, const PieceScope& piece,
                         const ErrorSite& at) {
    const ClassInfo* info = engine_.registry().find(className);
    if (!info) {
      fail(at, className, "unknown key or component class (an override sets " + joined(kPlacementKeys) +
                              ", components, children, or the fields of a component class)");
      return;
    }
    Component* found = nullptr;
    int count = 0;
    for (const auto& c : target.components())
      if (c->classInfo() == info) {
        if (!found) found = c.get();
        ++count;
      }
    if (!found) {
      fail(at, className, "no " + className + " on \"" + target.path() + "\" in piece \"" + piece.piece + "\"");
      return;
    }
    // Choosing one of several silently could change the wrong one, so the override is refused.
    if (count > 1) {
      fail(at, className, "\"" + target.path() + "\" has " + std::to_string(count) + " " + className +
                              " components; an override names only one");
      return;
    }
    if (!fields.is_object()) {
      fail(at, className, "expected {\"<field>\": <value>, ...}, got " + jsonTypeName(fields));
      return;
    }
    if (fields.contains("enabled")) {
      if (fields["enabled"].is_boolean()) {
        // Applied at once, as createComponents does, and not queued; pass 2 skips "enabled". This
        // runs after the piece's own setting and so replaces it.
        found->setEnabled(fields["enabled"].get<bool>());
      } else {
        fail(at, className + ".enabled", "expected a boolean, got " + jsonTypeName(fields["enabled"]));
      }
    }
    if (fields.contains("type")) fail(at, className + ".type", "an override cannot change a component's class");
    addPending({&target, found, info, &fields, piece.outer, at, true});
  }

  // Names only the innermost piece, and gives an empty text outside pieces.
  static std::string noteFor(const PieceScope* scope) {
    return scope ? " (in piece \"" + scope->piece + "\")" : "";
  }

  // Sets only the keys present in `d` and leaves the rest of the object as it was, which lets
  // instances and overrides call it again on a finished object. A value that fails to read is
  // reported and not applied.
  void readPlacement(Object& o, const json& d, const ErrorSite& site) {
    auto read = [&](const char* key, auto& value, auto apply) {
      if (!d.contains(key)) return;
      const std::string e = FieldTraits<std::decay_t<decltype(value)>>::read(value, d[key], *this);
      if (e.empty()) {
        apply();
      } else {
        fail(site, key, e);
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
    if (d.contains("scale")) {
      // Starts at 1 on each axis, so an axis readVec does not write keeps its normal size.
      Vec3 scale{1, 1, 1};
      const std::string e = readVec(d["scale"], &scale.x, 3, 2);
      if (e.empty()) {
        o.setLocalScale(scale);
      } else {
        fail(site, "scale", e);
      }
    }
  }

  static std::string joined(const std::set<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "" : ", ") + k;
    return out;
  }

  // Makes each component now but leaves its fields for pass 2. A bad entry is skipped and the rest
  // of the list is still built.
  void createComponents(Object& o, const json& list, const PieceScope* scope, const ErrorSite& site) {
    if (!list.is_array()) {
      fail(site, "components", "expected a list of components, got " + jsonTypeName(list));
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const json& c = list[i];
      const std::string where = "components[" + std::to_string(i) + "]";
      if (!c.is_object()) {
        fail(site, where, "expected a component, got " + jsonTypeName(c));
        continue;
      }
      if (!c.contains("type") || !c["type"].is_string()) {
        fail(site, where, "\"type\": expected the component's class name");
        continue;
      }
      const std::string type = c["type"].get<std::string>();
      const ClassInfo* info = engine_.registry().find(type);
      if (!info) {
        fail(site, where, "unknown component class \"" + type + "\"");
        continue;
      }
      Component& made = o.addComponent(info->create());
      if (c.contains("enabled")) {
        if (c["enabled"].is_boolean()) {
          made.setEnabled(c["enabled"].get<bool>());
        } else {
          fail(site, type + ".enabled", "expected a boolean, got " + jsonTypeName(c["enabled"]));
        }
      }
      addPending({&o, &made, info, &c, scope, site});
    }
  }

  void addPending(PendingComponent pc) {
    const size_t id = pending_.size();
    // A later entry takes over the keys it shares. If entry 4 sets "speed" and "sound" and
    // override 9 sets "speed", then 9 owns "speed" and 4 keeps "sound".
    for (const auto& [key, value] : pc.data->items())
      if (key != "type" && key != "enabled") lastWriter_[{pc.component, key}] = id;
    pending_.push_back(std::move(pc));
  }

  // --- pass 2: fields ---------------------------------------------------------------------
  void readFields(size_t id) {
    // The reference stays valid because nothing is queued during pass 2; adding to pending_ here
    // could move the entries.
    const PendingComponent& pc = pending_[id];
    current_ = pc.object;
    scope_ = pc.scope;
    for (const auto& [key, value] : pc.data->items()) {
      if (key == "type" || key == "enabled") continue;
      // The replaced value is not read at all, so it loads no asset and cannot cause an error.
      if (lastWriter_[{pc.component, key}] != id) continue;  // an override sets it instead
      const std::string where = pc.info->name + "." + key;
      const FieldInfo* f = pc.info->findField(key);
      if (!f) {
        fail(pc.site, where, "unknown field (" + pc.info->name + " has: " + fieldNames(*pc.info) + ")");
        continue;
      }
      // Set before the read, because controller() records it as the place to report event errors.
      currentField_ = where;
      std::string e;
      // A field reader may throw, for instance on a JSON type mismatch; that becomes an ordinary
      // error and the next field is still read.
      try {
        e = f->read(*pc.component, value, *this);
      } catch (const std::exception& ex) {
        e = std::string("cannot read the value: ") + ex.what();
      }
      if (!e.empty()) {
        fail(pc.site, where, e);
        // Keeps checkMessages from adding a second complaint about a field that never got its
        // value.
        failedFields_.insert({pc.component, key});
      }
    }
    current_ = nullptr;
    scope_ = nullptr;
  }

  // --- checks of names that reach code ----------------------------------------------------
  static bool hasMethod(const Object& receiver, const std::string& method) {
    for (const auto& c : receiver.components())
      if (c->classInfo() && c->classInfo()->findMethod(method)) return true;
    return false;
  }

  // Looks at the values the component ended up with, so a bad method set by an override is
  // reported at the component's own site.
  void checkMessages(const PendingComponent& pc) {
    for (const FieldInfo& f : pc.info->fields) {
      if (!f.messages || failedFields_.count({pc.component, f.name})) continue;
      for (const auto& [receiver, method] : f.messages(*pc.component)) {
        // A message without a receiver is accepted.
        if (!receiver || hasMethod(*receiver, method)) continue;
        fail(pc.site, pc.info->name + "." + f.name,
             "no component of \"" + receiver->path() + "\" has a method \"" + method + "\"");
      }
    }
  }

  void checkAnimationEvents() {
    for (const LoadedController& lc : controllers_) {
      // There is no owner when a controller was loaded while no component's fields were being
      // read.
      if (!lc.owner) continue;
      for (const std::string& method : animatorEventMethods(*lc.controller))
        if (!hasMethod(*lc.owner, method))
          fail(ErrorSite{lc.owner, "", lc.note}, lc.where,
               "animation event \"" + method + "\" in \"" + lc.file + "\": no component of \"" + lc.owner->path() +
                   "\" has that method");
    }
  }

  // --- errors -----------------------------------------------------------------------------
  void fail(const ErrorSite& site, const std::string& where, const std::string& what) {
    std::string key = site.prefix + where;
    // Turns a prefix with no key after it, such as overrides "Body": , into overrides "Body",
    // since the message adds its own colon.
    if (key.size() >= 2 && key.compare(key.size() - 2, 2, ": ") == 0) key.resize(key.size() - 2);
    addError(request_.fileLabel + ": object \"" + site.object->path() + "\"" + site.note + ": " + key + ": " + what);
  }
  void addError(const std::string& line) {
    // seen_ only filters repeats; errors_ keeps the order in which problems were found.
    if (seen_.insert(line).second) errors_.push_back(line);
  }

  Engine& engine_;
  AssetLibrary& assets_;
  // Held by reference, so the caller's request must outlive the builder.
  const BuildRequest& request_;
  // Roots in list order, used for path lookup; owned_ holds the same objects until they are handed
  // over.
  std::vector<Object*> roots_;
  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<PendingComponent> pending_;  // parents before children, overrides after their piece
  std::map<std::pair<const Component*, std::string>, size_t> lastWriter_;
  std::deque<PieceScope> scopes_;  // stable addresses
  std::vector<std::string> placing_;  // the pieces being built, outermost first
  int depth_ = 0;                     // objects between the root and the one being made
  std::vector<std::shared_ptr<const json>> pieceBodies_;  // keeps the data pending fields point into
  Object* current_ = nullptr;
  const PieceScope* scope_ = nullptr;
  std::string currentField_;
  std::set<std::pair<const Component*, std::string>> failedFields_;
  std::vector<LoadedController> controllers_;
  std::vector<std::string> errors_;
  std::set<std::string> seen_;
};

}  // namespace

// Uses a fresh builder for each call, so errors and queued fields never carry over. The objects
// returned keep a reference to `engine`, which must outlive them.
std::vector<std::string> buildObjectTrees(Engine& engine, AssetLibrary& assets, const BuildRequest& request,
                                          std::vector<std::unique_ptr<Object>>& roots) {
  TreeBuilder builder(engine, assets, request);
  return builder.run(roots);
}

}  // namespace pimble
