/*
 * Resolves the object references found in scene data by walking the tree one name at a time, from
 * a root or from the referring object. A failing step fills `error` and returns null at once; on
 * success `error` is left untouched.
 */
#include "engine/scene/object_path.h"

#include "engine/scene/object.h"

namespace pimble {
namespace {

// Keeps empty parts so the caller can reject them: "A//B" gives "A", "" and "B", and an empty path
// gives one empty part. The result therefore has at least one element.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

// The first match in child order wins when siblings share a name, and inactive children count too.
Object* childNamed(const Object& parent, const std::string& name) {
  for (const auto& c : parent.children())
    if (c->name() == name) return c.get();
  return nullptr;
}

}  // namespace

Object* resolveObjectPath(const std::vector<Object*>& roots, Object* from, const std::string& path,
                          std::string& error) {
  if (path.empty()) {
    error = "empty object path (write null for none, \".\" for the object itself)";
    return nullptr;
  }
  const bool absolute = path[0] == '/';
  std::vector<std::string> parts = splitPath(absolute ? path.substr(1) : path);
  // Only relative paths need `from`; an absolute one ignores it.
  if (!absolute && !from) {
    error = "relative object path \"" + path + "\" with no object to start from";
    return nullptr;
  }
  Object* at = from;
  size_t i = 0;
  if (absolute) {
    at = nullptr;
    for (Object* r : roots)
      if (r->name() == parts[0]) {
        at = r;
        break;
      }
    if (!at) {
      error = "no object \"/" + parts[0] + "\" at the root";
      return nullptr;
    }
    // The root has used up parts[0]. For "/Root/Child" the loop starts at "Child".
    i = 1;
  }
  for (; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    Object* next = nullptr;
    if (part.empty()) {
      error = "empty name in object path \"" + path + "\"";
      return nullptr;
    }
    if (part == ".") {
      next = at;
    } else if (part == "..") {
      next = at->parent();
      if (!next) {
        error = "object path \"" + path + "\" goes above the root";
        return nullptr;
      }
    } else {
      next = childNamed(*at, part);
      if (!next) {
        error = "no object \"" + path + "\": \"" + at->path() + "\" has no child \"" + part + "\"";
        return nullptr;
      }
    }
    at = next;
  }
  return at;
}

}  // namespace pimble
