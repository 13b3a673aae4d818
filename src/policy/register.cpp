#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerPolicyComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
