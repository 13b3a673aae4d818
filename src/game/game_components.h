#pragma once
namespace pimble {
class Registry;
// Registers every game component class with the name registry.
void registerGameComponents(Registry& registry);
}  // namespace pimble
