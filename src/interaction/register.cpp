#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerInteractionComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
