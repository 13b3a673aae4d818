/*
 * Passes one registry through the register function of each subsystem, so a single call covers
 * them all. A new subsystem must be declared in subsystems.h and called here.
 */
#include "game/game_components.h"

#include "game/subsystems.h"

namespace pimble {

void registerGameComponents(Registry& registry) {
  registerFlowComponents(registry);
  registerInteractionComponents(registry);
  registerCleaningComponents(registry);
  registerToolActionComponents(registry);
  registerFeedingComponents(registry);
  registerPaintingComponents(registry);
  registerDressupComponents(registry);
  registerPhotoComponents(registry);
  registerAudioComponents(registry);
  registerAdsComponents(registry);
  registerPolicyComponents(registry);
}

}  // namespace pimble
