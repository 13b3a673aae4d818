#pragma once
// The systems every engine runs beside its scene tree, made as the engine is built (the
// registry's engine setup, set by registerEngineComponents).
#include "engine/scene/engine_system.h"

namespace pimble {

class Engine;
struct EngineServices;

EngineSystems makeEngineSystems(Engine& engine, EngineServices& services);

}  // namespace pimble
