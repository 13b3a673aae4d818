#pragma once
namespace pimble {
class Registry;
// Registers the engine's own component classes (drawing, colliders, camera, audio, animation)
// and the systems that run them.
void registerEngineComponents(Registry& registry);
}  // namespace pimble
