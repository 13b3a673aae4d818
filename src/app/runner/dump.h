#pragma once
// The headless runner's end-of-run reports: the dump (where the game is, every object, and the
// journal) and a short summary of it.
#include <string>

#include <nlohmann/json.hpp>

namespace pimble {

class Engine;

nlohmann::json dumpGame(Engine& engine);

// Where the game ended up, in three lines: the scene, the game time and the unlocked levels.
std::string summariseGame(Engine& engine);

}  // namespace pimble
