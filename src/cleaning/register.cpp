#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerCleaningComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
