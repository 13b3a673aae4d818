#pragma once
// Services for an engine with the engine's own components and no devices, for benchmarks of
// the engine alone. Pass a registry to add classes of the benchmark's own.
#include <memory>

#include "engine/scene/engine.h"
#include "engine/setup/engine_components.h"
#include "engine/scene/registry.h"

namespace pimble {

inline EngineServices bareServices(uint64_t seed, std::shared_ptr<Registry> registry = nullptr) {
  if (!registry) registry = std::make_shared<Registry>();
  registerEngineComponents(*registry);
  EngineServices services;
  services.registry = std::move(registry);
  services.seed = seed;
  return services;
}

}  // namespace pimble
