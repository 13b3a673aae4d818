/*
 * Makes the painting components known to the registry, each under its own class name.
 */
#include "game/subsystems.h"
#include "painting/clear_matla.h"
#include "painting/paint.h"
#include "engine/scene/registry.h"

namespace pimble {

void registerPaintingComponents(Registry& registry) {
  registry.add<Paint>("Paint");
  registry.add<ClearMatla>("ClearMatla");
}

}  // namespace pimble
