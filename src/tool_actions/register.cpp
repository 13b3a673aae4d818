#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerToolActionComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
