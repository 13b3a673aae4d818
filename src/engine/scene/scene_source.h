#pragma once
// Where scenes come from. The data loader reads them from files under data/; tests can build
// scenes in code.
#include <memory>
#include <string>
#include <vector>

namespace pimble {

class Engine;
class Object;

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool has(const std::string& scene) const = 0;
  // Builds the scene's root objects, outside the scene tree (no lifecycle calls yet), with every
  // field set and every reference resolved. On failure it returns an error text naming the
  // file, the object and the field, and the engine keeps the scene it has.
  virtual std::string build(Engine& engine, const std::string& scene, std::vector<std::unique_ptr<Object>>& roots) = 0;
  // Builds one piece (data/pieces/<name>.json) on its own, the same way; for what the engine
  // shows over any scene. A source without pieces says so.
  virtual std::string buildPiece(Engine&, const std::string& /*piece*/, std::unique_ptr<Object>& /*root*/) {
    return "this scene source has no pieces";
  }
};

}  // namespace pimble
