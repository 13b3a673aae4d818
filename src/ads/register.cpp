#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerAdsComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
