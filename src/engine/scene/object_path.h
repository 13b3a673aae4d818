#pragma once
// Object paths as scene data writes them: "/Root/Child" from the scene's roots, "Child/Sub",
// "../Sibling" or "." from the referring object.
#include <string>
#include <vector>

namespace pimble {

class Object;

// The object a path names, or null with `error` saying which part did not resolve.
Object* resolveObjectPath(const std::vector<Object*>& roots, Object* from, const std::string& path,
                          std::string& error);

}  // namespace pimble
