#pragma once
// Services for an engine that plays the game's own data: the game's classes, its scenes, and
// its pictures and sounds in one library shared by the whole test program, so each picture is
// drawn once however many engines a test makes. The caller adds the rest (network, device...).
#include <memory>

#include "engine/scene/engine.h"

namespace pimble {
class AssetLibrary;
}

namespace pimble::testing {

EngineServices gameDataServices();
// The same with a library of the caller's (one that decodes its pictures its own way).
EngineServices gameDataServices(std::shared_ptr<AssetLibrary> assets);

}  // namespace pimble::testing
