#pragma once
// The game's engine services as a headless run has them: the game's own set-up, pictures drawn
// from their SVG, words through SDL_ttf, the network as the options say, no sound device,
// addresses recorded instead of opened, and the engine's own renderer for cameras. Benchmarks
// and tests that play the game as the runner does start from the same services.
#include <string>
#include <vector>

#include "app/runner/command_line.h"
#include "engine/scene/engine.h"

namespace pimble {

EngineServices makeHeadlessServices(const RunOptions& options, const std::string& dataDir,
                                    std::vector<std::string>* problems = nullptr);

}  // namespace pimble
