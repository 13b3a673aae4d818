/*
 * Stores the class descriptions and finds them by name or C++ type, and matches call arguments to
 * what a method takes. classes_ owns the descriptions, while both maps hold plain pointers into
 * it.
 */
#include "engine/scene/registry.h"

#include <stdexcept>

namespace pimble {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "integer";
    case ArgKind::Float: return "number";
    case ArgKind::Bool: return "boolean";
    case ArgKind::Text: return "text";
  }
  return "?";
}

// Relies on the alternatives of Arg standing in the same order as the values of ArgKind.
ArgKind argKindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }

// Only an integer widens, so 3 becomes 3.0 for a number; a number is refused where an integer is
// wanted. On false, `out` is left unchanged.
bool convertArg(const Arg& in, ArgKind want, Arg& out) {
  const ArgKind have = argKindOf(in);
  if (have == want) {
    out = in;
    return true;
  }
  if (want == ArgKind::Float && have == ArgKind::Int) {
    out = static_cast<float>(std::get<int>(in));
    return true;
  }
  return false;
}

const FieldInfo* ClassInfo::findField(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::findMethod(const std::string& n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

void Registry::insert(std::unique_ptr<ClassInfo> info) {
  // Checked before anything is stored, so a refused class leaves the registry as it was.
  if (byName_.count(info->name)) throw std::logic_error("component class registered twice: " + info->name);
  byName_[info->name] = info.get();
  byType_[info->type] = info.get();
  classes_.push_back(std::move(info));
}

const ClassInfo* Registry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// Matches the exact type: a class derived from a registered one is not found through its base.
const ClassInfo* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::all() const {
  std::vector<const ClassInfo*> out;
  for (const auto& c : classes_) out.push_back(c.get());
  return out;
}

}  // namespace pimble
