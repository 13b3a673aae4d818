#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerPhotoComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
