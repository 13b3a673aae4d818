/*
 * Maps the stored scene number to a care scene and opens it, falling back to the level map for a
 * number outside 0 to 8.
 */
#include "flow/care_scenes.h"

#include "flow/stored_progress.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble {

std::optional<std::string> careSceneFor(int sceneValue) {
  if (sceneValue < 0 || sceneValue > 8) return std::nullopt;
  if (sceneValue == 5) return "Ready5";
  return "Play" + std::to_string(sceneValue);
}

std::vector<std::string> careSceneNames() {
  std::vector<std::string> names;
  // The result is dereferenced unchecked, so this range has to stay within the one careSceneFor
  // accepts.
  for (int value = 0; value <= 8; ++value) names.push_back(*careSceneFor(value));
  return names;
}

void openStoredCareScene(Engine& engine) {
  const int value = engine.prefs().getInt(progress::kScene);
  if (auto scene = careSceneFor(value)) {
    engine.loadScene(*scene);
    return;
  }
  engine.log("Scene " + std::to_string(value) + " names no care scene; opening SelectLevel");
  engine.loadScene("SelectLevel");
}

}  // namespace pimble
