#pragma once
// The name registry: for each component class, its fields (read from scene data, copied when a
// template is cloned) and the methods that scene data, deferred calls, messages and animation
// events reach by name. Classes describe themselves in plain C++:
//
//   void Spinner::describe(ClassBuilder<Spinner>& c) {
//     c.field("speed", &Spinner::speed).field("target", &Spinner::target);
//     c.method("Spin", &Spinner::Spin);
//   }
//   registry.add<Spinner>("Spinner");
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/arg.h"
#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"

namespace pimble {

class Engine;
struct EngineServices;
struct EngineSystems;

struct FieldInfo {
  std::string name;
  std::string typeName;  // for error messages: "integer", "object reference", ...
  // Reads the field from scene data; returns an error text, empty on success.
  std::function<std::string(Component&, const nlohmann::json&, DataContext&)> read;
  // Copies the field from the template's component into the clone's, remapping references.
  std::function<void(Component&, const Component&, const Remap&)> copy;
  // For message-name fields: the receiver and the names the field holds, for data checks.
  std::function<std::vector<std::pair<Object*, std::string>>(const Component&)> messages;
  // For text-key fields: the key into the text table the field holds, for data checks.
  std::function<std::string(const Component&)> textKey;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;
  std::vector<std::string> opens;  // the scenes it may load, for the data check's map of the game
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Scenes a component of the class loads by itself once it is placed (after a wait, say).
  std::vector<std::string> loadsScenes;
  // Classes a component of the class works through on its own object (a label draws through the
  // object's SpriteRenderer): the data check names an object that lacks one.
  std::vector<std::string> needs;
  // At most `count` components of the classes that name the same `what` ("colliders") in one
  // scene's data, because of `why`; loading refuses a scene with more. No limit when count is 0.
  struct SceneLimit {
    std::string what, why;
    size_t count = 0;
  } sceneLimit;
  bool updates = true;  // the class has an update() of its own; false skips it in the update phase
  // The class has an onTrigger...2D() of its own; false lets a physics step skip its objects.
  bool hearsContacts = true;

  const FieldInfo* findField(const std::string& name) const;
  const MethodInfo* findMethod(const std::string& name) const;
};

// Converts a call's argument to what the method takes; false when it cannot.
bool convertArg(const Arg& in, ArgKind want, Arg& out);

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M, class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& field(const std::string& name, M B::*member) {
    FieldInfo f;
    f.name = name;
    f.typeName = FieldTraits<M>::typeName();
    f.read = [member](Component& c, const nlohmann::json& j, DataContext& ctx) {
      return FieldTraits<M>::read(static_cast<T&>(c).*member, j, ctx);
    };
    f.copy = [member](Component& dst, const Component& src, const Remap& remap) {
      FieldTraits<M>::copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field holding a method name (or a list of them) that is sent as a named message to the
  // object `receiver` returns; data checks verify that some component there has the method.
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& message(const std::string& name, M B::*member, std::function<Object*(const T&)> receiver) {
    field(name, member);
    info_.fields.back().messages = [member, receiver](const Component& c) {
      const T& t = static_cast<const T&>(c);
      std::vector<std::pair<Object*, std::string>> out;
      Object* to = receiver(t);
      for (const std::string& n : MessageNames<M>::list(t.*member)) out.emplace_back(to, n);
      return out;
    };
    return *this;
  }

  // A field holding a key into the words for grown-ups (data/texts.json); data checks verify
  // that English has it.
  template <class B>
    requires std::is_base_of_v<B, T>
  ClassBuilder& textKey(const std::string& name, std::string B::*member) {
    field(name, member);
    info_.fields.back().textKey = [member](const Component& c) { return static_cast<const T&>(c).*member; };
    return *this;
  }

  ClassBuilder& method(const std::string& name, void (T::*fn)()) {
    return add(name, ArgKind::None, [fn](T& t, const Arg&) { (t.*fn)(); });
  }
  ClassBuilder& method(const std::string& name, void (T::*fn)(int)) {
    return add(name, ArgKind::Int, [fn](T& t, const Arg& a) { (t.*fn)(std::get<int>(a)); });
  }
  ClassBuilder& method(const std::string& name, void (T::*fn)(float)) {
    return add(name, ArgKind::Float, [fn](T& t, const Arg& a) { (t.*fn)(std::get<float>(a)); });
  }
  ClassBuilder& method(const std::string& name, void (T::*fn)(bool)) {
    return add(name, ArgKind::Bool, [fn](T& t, const Arg& a) { (t.*fn)(std::get<bool>(a)); });
  }
  ClassBuilder& method(const std::string& name, void (T::*fn)(const std::string&)) {
    return add(name, ArgKind::Text, [fn](T& t, const Arg& a) { (t.*fn)(std::get<std::string>(a)); });
  }
  ClassBuilder& method(const std::string& name, void (T::*fn)(std::string)) {
    return add(name, ArgKind::Text, [fn](T& t, const Arg& a) { (t.*fn)(std::get<std::string>(a)); });
  }

  // The scenes the method described last may load when scene data calls it; the data check
  // follows them to find scenes nothing leads to and handlers that lead nowhere.
  ClassBuilder& opens(std::vector<std::string> scenes) {
    info_.methods.back().opens = std::move(scenes);
    return *this;
  }
  // The scenes a component of this class loads by itself wherever a scene places it.
  ClassBuilder& loads(std::vector<std::string> scenes) {
    info_.loadsScenes = std::move(scenes);
    return *this;
  }
  ClassBuilder& needs(std::string className) {
    info_.needs.push_back(std::move(className));
    return *this;
  }
  ClassBuilder& limitPerScene(std::string what, size_t count, std::string why) {
    info_.sceneLimit = {std::move(what), std::move(why), count};
    return *this;
  }

 private:
  ClassBuilder& add(const std::string& name, ArgKind kind, std::function<void(T&, const Arg&)> call) {
    info_.methods.push_back(
        {name, kind, [call](Component& c, const Arg& a) { call(static_cast<T&>(c), a); }, {}});
    return *this;
  }
  ClassInfo& info_;
};

class Registry {
 public:
  // Registers T under `name`; T provides `static void describe(ClassBuilder<T>&)`.
  template <class T>
  void add(const std::string& name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::make_unique<T>(); };
    // A class that declares no update() of its own (nor has a base between it and Component
    // that does) names Component's, which does nothing.
    info->updates = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    using ContactCall = void (Component::*)(Collider2D&);
    info->hearsContacts = !std::is_same_v<decltype(&T::onTriggerEnter2D), ContactCall> ||
                          !std::is_same_v<decltype(&T::onTriggerStay2D), ContactCall> ||
                          !std::is_same_v<decltype(&T::onTriggerExit2D), ContactCall>;
    ClassBuilder<T> builder(*info);
    T::describe(builder);
    insert(std::move(info));
  }

  const ClassInfo* find(const std::string& name) const;
  const ClassInfo* find(std::type_index type) const;
  template <class T>
  const ClassInfo* find() const { return find(typeid(T)); }
  std::vector<const ClassInfo*> all() const;

  // Makes the systems that run these classes (physics for colliders, sound for audio sources,
  // and the rest) for each engine built with this registry; registerEngineComponents sets it.
  using EngineSetup = EngineSystems (*)(Engine& engine, EngineServices& services);
  void setEngineSetup(EngineSetup setup) { engineSetup_ = setup; }
  EngineSetup engineSetup() const { return engineSetup_; }

 private:
  void insert(std::unique_ptr<ClassInfo> info);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  EngineSetup engineSetup_ = nullptr;
  std::unordered_map<std::string, const ClassInfo*> byName_;
  std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

}  // namespace pimble
