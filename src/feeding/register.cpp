#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerFeedingComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
