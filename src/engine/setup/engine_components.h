#pragma once
namespace pimble {
class Registry;
// Registers the engine's own component classes (drawing, colliders, camera, audio, animation).
void registerEngineComponents(Registry& registry);
}  // namespace pimble
