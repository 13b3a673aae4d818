#pragma once
// Leaving the loading screen: the stored "Scene" value names the care scene to open.
#include <optional>
#include <string>
#include <vector>

namespace pimble {

class Engine;

// 0..8 -> "Play0".."Play8", except 5 -> "Ready5"; nothing for any other value.
std::optional<std::string> careSceneFor(int sceneValue);
// Every scene of that table.
std::vector<std::string> careSceneNames();

// Reads "Scene" now and loads its care scene. A value no writer produces names no scene; the
// child is then sent back to the level map rather than left on a loading screen that never ends.
void openStoredCareScene(Engine& engine);

}  // namespace pimble
