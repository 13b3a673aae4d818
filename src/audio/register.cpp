#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerAudioComponents(Registry& registry) {
  (void)registry;
}

}  // namespace pimble
