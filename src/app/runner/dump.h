#pragma once
// The headless runner's end-of-run report: where the game is, every object, and the journal.
#include <nlohmann/json.hpp>

namespace pimble {

class Engine;

nlohmann::json dumpGame(Engine& engine);

}  // namespace pimble
