#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerFlowComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
