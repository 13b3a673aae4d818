/*
 * Shows and hides two scene objects. start sets the frame from a stored preference, and
 * TriggerButtons opens or closes the popup or writes the preference that the next start reads.
 */
#include "policy/privacy_manager.h"

#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble {

void PrivacyManager::describe(ClassBuilder<PrivacyManager>& c) {
  c.field("popPrivacy", &PrivacyManager::popPrivacy).field("framePrivacy", &PrivacyManager::framePrivacy);
  c.method("TriggerButtons", &PrivacyManager::TriggerButtons);
}

void PrivacyManager::start() {
  if (framePrivacy) framePrivacy->setActive(engine().prefs().getInt(kAcknowledgedKey) != 1);
}

void PrivacyManager::TriggerButtons(int but) {
  switch (but) {
    case 0:
      if (popPrivacy) popPrivacy->setActive(true);
      break;
    case 1:
      // Stored whether or not a frame is set, so the acknowledgement does not depend on the
      // scene's wiring.
      engine().prefs().setInt(kAcknowledgedKey, 1);
      if (framePrivacy) framePrivacy->setActive(false);
      break;
    case 2:
      if (popPrivacy) popPrivacy->setActive(false);
      break;
    default:
      break;
  }
}

}  // namespace pimble
