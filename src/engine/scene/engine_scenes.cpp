// Scene loading: a scene is built whole before the old one goes, at the end of a frame.
#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_source.h"

namespace pimble {

void Engine::setSceneSource(std::shared_ptr<SceneSource> scenes) { scenes_ = std::move(scenes); }

void Engine::loadScene(const std::string& name) {
  pendingScene_ = name;
  scenePending_ = true;
}

bool Engine::loadSceneNow(const std::string& name) {
  if (!scenes_ || !scenes_->has(name)) {
    log("scene not found: " + name);
    return false;
  }
  std::vector<std::unique_ptr<Object>> built;
  const std::string error = scenes_->build(*this, name, built);
  if (!error.empty()) {
    log("scene not loaded: " + error);
    return false;
  }
  // Everything that does not survive scene loads goes, with its removal calls.
  std::vector<Object*> leaving;
  for (auto& r : roots_)
    if (!isPersistent(r.get())) leaving.push_back(r.get());
  for (Object* o : leaving) {
    callDisable(*o);
    callDestroy(*o);
  }
  std::erase_if(roots_, [&](const std::unique_ptr<Object>& r) { return !isPersistent(r.get()); });
  noteStructureChanged();
  pendingDestroyObjects_.clear();
  pendingDestroyComponents_.clear();
  for (auto& system : systems_.owned) system->sceneChanging();

  sceneName_ = name;
  journal_.scenes.push_back({name, time_.time});
  // All objects of the new scene exist before the first of their creation calls runs.
  std::vector<Object*> arrived;
  for (auto& r : built) {
    arrived.push_back(r.get());
    roots_.push_back(std::move(r));
  }
  noteStructureChanged();
  for (Object* o : arrived) enterScene(*o);
  for (Object* o : arrived) {
    o->activeInHierarchy_ = false;
    o->refreshActive(true);
  }
  return true;
}

}  // namespace pimble
