#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerPaintingComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
