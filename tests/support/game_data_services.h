#pragma once
// Services for an engine that plays the game's own data: the game's classes, its scenes, and
// its pictures and sounds in one library shared by the whole test program, so each picture is
// drawn once however many engines a test makes. The caller adds the rest (network, device...).
#include "engine/scene/engine.h"

namespace pimble::testing {

EngineServices gameDataServices();

}  // namespace pimble::testing
