#pragma once
// Builds object trees from their scene-data descriptions (the format is described in
// scene_loader.h): first every object and component, then every field, so references reach
// any object of the file. The trees stay outside the scene; no lifecycle call runs.
//
// An object description with "piece" places data/pieces/<name>.json there: its tree is built as
// if written in place, under the instance's own name and placement, then the instance's
// "overrides" set fields, placement, components and children at paths inside it. Absolute paths
// written in a piece that start with the piece's root name stay inside the instance; other
// absolute paths reach the file that places it.
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pimble {

class AssetLibrary;
class Engine;

// How many objects deep a tree may nest (a root is 1 deep). The game's trees need a handful;
// far deeper ones only make every frame walk long parent chains, and run out of stack.
inline constexpr int kMaxObjectDepth = 32;
class Object;

struct BuildRequest {
  std::string fileLabel;                 // names the file in every error, e.g. "data/scenes/Home.json"
  const nlohmann::json* objects = nullptr;  // a list of object descriptions
  std::string listKey = "objects";       // how errors name that list
  std::string defaultRootName;           // for a root without "name" (templates); empty: required
  std::set<std::string>* placedPieces = nullptr;  // when given, gets the name of every piece placed
};

// Returns every error found, each a line "<file>: object \"<path>\": <where>: <what>". On any
// error `roots` is left empty.
std::vector<std::string> buildObjectTrees(Engine& engine, AssetLibrary& assets, const BuildRequest& request,
                                          std::vector<std::unique_ptr<Object>>& roots);

}  // namespace pimble
