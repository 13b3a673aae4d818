/*
 * Finds the object a path names, either by rewriting an absolute path for the instance it belongs
 * to and handing it on, or by stepping through child names.
 */
#include "engine/assets/piece_scope.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/object_path.h"

namespace pimble {

Object* resolveInScope(const std::vector<Object*>& roots, const PieceScope* scope, Object* from,
                       const std::string& path, std::string& error) {
  // The innermost scope whose root name matches wins; relative paths skip the loop.
  for (; scope && !path.empty() && path[0] == '/'; scope = scope->outer) {
    const size_t slash = path.find('/', 1);
    const std::string first = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    if (first != scope->rootName) continue;
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash);
    // The instance's present name replaces the written one: "/Baby/Head" in a piece rooted at
    // "Baby" and placed as "Twin" becomes "/Twin/Head".
    return resolveObjectPath({scope->root}, from, "/" + scope->root->name() + rest, error);
  }
  return resolveObjectPath(roots, from, path, error);
}

Object* objectInPiece(Object& instance, const std::string& path, const std::string& piece, std::string& error) {
  Object* at = &instance;
  if (path == "." || path.empty()) return at;
  for (size_t start = 0; start <= path.size();) {
    // Without a further slash this is the path's size, so the next start lies past the end and the
    // loop stops.
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, slash - start);
    Object* next = nullptr;
    for (const auto& c : at->children())
      if (c->name() == part) {
        next = c.get();
        break;
      }
    if (!next) {
      error = "no object \"" + path + "\" in piece \"" + piece + "\" (\"" + at->path() + "\" has no child \"" + part +
              "\")";
      return nullptr;
    }
    at = next;
    start = slash + 1;
  }
  return at;
}

}  // namespace pimble
