/*
 * Picks, at compile time and by the field's C++ type, how a component field is read from JSON,
 * copied into a clone and named in words. Readers return an empty string on success and the
 * problem in words otherwise; those for references and assets ask a DataContext to look the value
 * up. Copying goes through a Remap, which must be filled before the first field is copied, so that
 * references within a cloned tree land on the clone's own parts. Lists hand each element to the
 * traits of the element type, so both rules carry through to what they hold.
 */
#pragma once
// How each kind of component field is read from scene data and copied into a clone.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace pimble {

class Object;
class Component;
struct Sprite;
class Texture;
struct AudioClip;
struct AnimatorController;

// What a field reader asks of the scene loader: references and assets by name.
// Each returns null for a JSON null; on failure it returns null and sets `error`.
class DataContext {
 public:
  virtual ~DataContext() = default;
  virtual Object* object(const nlohmann::json& ref, std::string& error) = 0;
  // A virtual method cannot be a template, so the wanted class arrives as a name and a test
  // function. The caller casts the result without a check of its own, so return only null or a
  // component that passes the test.
  virtual Component* component(const nlohmann::json& ref, const std::string& kind,
                               bool (*matches)(const Component*), std::string& error) = 0;
  virtual std::shared_ptr<Sprite> sprite(const nlohmann::json& ref, std::string& error) = 0;
  // A texture is named as a sprite is ("art/mask.svg"): the very texture every sprite of that
  // picture shows, so edits to it show wherever the picture does. A context that reads no
  // pictures has none.
  virtual std::shared_ptr<Texture> texture(const nlohmann::json& ref, std::string& error) {
    // Not pure, so a context without pictures need not override it; a texture field then reports
    // this error.
    error = "no pictures here";
    return nullptr;
  }
  virtual std::shared_ptr<AudioClip> clip(const nlohmann::json& ref, std::string& error) = 0;
  virtual std::shared_ptr<AnimatorController> controller(const nlohmann::json& ref, std::string& error) = 0;
};

// Template part → clone part, for references inside a cloned template. Anything not in the maps
// lies outside the template and stays as it is.
struct Remap {
  // Keyed by the address of the template's part; the values are borrowed pointers to parts the
  // clone owns.
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
  // Null is never a key in a map filled by cloneTree, so a null reference comes back as null.
  Object* operator()(Object* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* operator()(Component* c) const {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
  }
};

std::string jsonTypeName(const nlohmann::json& j);

// Uses the class's own kClassName where it declares one, so a component class without that
// constant still compiles.
template <class C>
std::string componentKindName() {
  if constexpr (requires { C::kClassName; })
    return C::kClassName;
  else
    return "component";
}

std::string readVec(const nlohmann::json& j, float* out, int n, int minimum);

// Declared but not defined: a field of a type with no specialization fails to compile. Enable is
// the slot through which enable_if picks whole families of types, such as enums.
template <class M, class Enable = void>
struct FieldTraits;

// For values that hold no references: assignment is the whole copy, and the Remap goes unused.
template <class M>
struct PlainTraits {
  static void copy(M& dst, const M& src, const Remap&) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainTraits<bool> {
  static const char* typeName() { return "boolean"; }
  static std::string read(bool& v, const nlohmann::json& j, DataContext&) {
    if (!j.is_boolean()) return "expected a boolean, got " + jsonTypeName(j);
    v = j.get<bool>();
    return {};
  }
};

template <>
struct FieldTraits<int> : PlainTraits<int> {
  static const char* typeName() { return "integer"; }
  static std::string read(int& v, const nlohmann::json& j, DataContext&) {
    if (!j.is_number_integer()) return "expected an integer, got " + jsonTypeName(j);
    // Read wide and then narrowed, so that 3000000000 is reported as out of range instead of being
    // cut down to some other int.
    auto x = j.get<long long>();
    if (x < INT32_MIN || x > INT32_MAX) return "integer out of range";
    v = static_cast<int>(x);
    return {};
  }
};

// Scene data gives the enumerator's number, not its name: 2 becomes the enumerator whose value is
// 2.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainTraits<E> {
  static const char* typeName() { return "enumeration number"; }
  static std::string read(E& v, const nlohmann::json& j, DataContext&) {
    if (!j.is_number_integer()) return "expected an enumeration number, got " + jsonTypeName(j);
    v = static_cast<E>(j.get<int>());
    return {};
  }
};

template <>
struct FieldTraits<float> : PlainTraits<float> {
  static const char* typeName() { return "number"; }
  static std::string read(float& v, const nlohmann::json& j, DataContext&) {
    // Integers pass too, so 3 in the data reads as 3.0.
    if (!j.is_number()) return "expected a number, got " + jsonTypeName(j);
    v = j.get<float>();
    return {};
  }
};

template <>
struct FieldTraits<std::string> : PlainTraits<std::string> {
  static const char* typeName() { return "text"; }
  static std::string read(std::string& v, const nlohmann::json& j, DataContext&) {
    if (!j.is_string()) return "expected text, got " + jsonTypeName(j);
    v = j.get<std::string>();
    return {};
  }
};

template <>
struct FieldTraits<Vec2> : PlainTraits<Vec2> {
  static const char* typeName() { return "2D vector"; }
  // Writes both numbers through the address of x, which relies on y lying directly after it in
  // Vec2.
  static std::string read(Vec2& v, const nlohmann::json& j, DataContext&) { return readVec(j, &v.x, 2, 2); }
};

template <>
struct FieldTraits<Vec3> : PlainTraits<Vec3> {
  static const char* typeName() { return "3D vector"; }
  static std::string read(Vec3& v, const nlohmann::json& j, DataContext&) {
    // Read into a local, so a bad list leaves v untouched. Two numbers are enough: [1, 2] sets x
    // and y, and z stays as a new Vec3 has it.
    Vec3 r;
    auto e = readVec(j, &r.x, 3, 2);
    if (e.empty()) v = r;
    return e;
  }
};

template <>
struct FieldTraits<Color> : PlainTraits<Color> {
  static const char* typeName() { return "colour"; }
  static std::string read(Color& v, const nlohmann::json& j, DataContext&);
};

template <>
struct FieldTraits<Handle<Object>> {
  static const char* typeName() { return "object reference"; }
  static std::string read(Handle<Object>& v, const nlohmann::json& j, DataContext& ctx) {
    std::string e;
    // Assigned before the error is looked at, so a failed lookup leaves the reference null, as
    // does a JSON null.
    v = ctx.object(j, e);
    return e;
  }
  // A handle whose object is gone gives null here, and the clone's handle becomes null too.
  static void copy(Handle<Object>& dst, const Handle<Object>& src, const Remap& r) { dst = r(src.get()); }
};

template <class C>
struct FieldTraits<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static const char* typeName() { return "component reference"; }
  // True for C and classes derived from it, so a field of a base type accepts any of its
  // subclasses.
  static bool matches(const Component* c) { return dynamic_cast<const C*>(c) != nullptr; }
  static std::string read(Handle<C>& v, const nlohmann::json& j, DataContext& ctx) {
    std::string e;
    v = static_cast<C*>(ctx.component(j, componentKindName<C>(), &matches, e));
    return e;
  }
  static void copy(Handle<C>& dst, const Handle<C>& src, const Remap& r) {
    // The cast up to Component selects the Remap overload for components. The cast back down holds
    // because cloneTree makes each copy from the same ClassInfo as its source.
    dst = static_cast<C*>(r(static_cast<Component*>(src.get())));
  }
};

// One reader for the asset kinds, told by a member pointer which lookup to use. The call through
// it is still virtual, so the context's override runs.
template <class A, std::shared_ptr<A> (DataContext::*load)(const nlohmann::json&, std::string&)>
struct AssetTraits {
  static std::string read(std::shared_ptr<A>& v, const nlohmann::json& j, DataContext& ctx) {
    std::string e;
    v = (ctx.*load)(j, e);
    return e;
  }
  // The clone shares the asset with its template; only the pointer is copied.
  static void copy(std::shared_ptr<A>& dst, const std::shared_ptr<A>& src, const Remap&) { dst = src; }
};

template <>
struct FieldTraits<std::shared_ptr<Sprite>> : AssetTraits<Sprite, &DataContext::sprite> {
  static const char* typeName() { return "sprite"; }
};
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> : AssetTraits<AudioClip, &DataContext::clip> {
  static const char* typeName() { return "sound clip"; }
};
template <>
struct FieldTraits<std::shared_ptr<AnimatorController>>
    : AssetTraits<AnimatorController, &DataContext::controller> {
  static const char* typeName() { return "animation controller"; }
};

template <>
struct FieldTraits<std::shared_ptr<Texture>> : AssetTraits<Texture, &DataContext::texture> {
  static const char* typeName() { return "texture"; }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  // Built at run time, hence a string and not a literal: a list of lists of floats is a "list of
  // list of number".
  static std::string typeName() { return std::string("list of ") + FieldTraits<E>::typeName(); }
  static std::string read(std::vector<E>& v, const nlohmann::json& j, DataContext& ctx) {
    if (!j.is_array()) return "expected a list, got " + jsonTypeName(j);
    // Filled aside, so v changes only once all elements have been read. A failure names its place,
    // as in "element 2: expected a number, got text".
    std::vector<E> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      auto e = FieldTraits<E>::read(out[i], j[i], ctx);
      if (!e.empty()) return "element " + std::to_string(i) + ": " + e;
    }
    v = std::move(out);
    return {};
  }
  // Goes element by element because a plain vector assignment would leave references in the
  // clone's list pointing into the template.
  static void copy(std::vector<E>& dst, const std::vector<E>& src, const Remap& r) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldTraits<E>::copy(dst[i], src[i], r);
  }
};

// The method names a message field holds.
template <class M>
struct MessageNames;
template <>
struct MessageNames<std::string> {
  static std::vector<std::string> list(const std::string& s) {
    // An empty field means no message, not a message with an empty name.
    if (s.empty()) return {};
    return {s};
  }
};
template <>
struct MessageNames<std::vector<std::string>> {
  static std::vector<std::string> list(const std::vector<std::string>& v) { return v; }
};

}  // namespace pimble
