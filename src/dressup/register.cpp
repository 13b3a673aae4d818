#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerDressupComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
