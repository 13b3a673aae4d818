/*
 * Adds the policy components to the registry passed in. The names are plain strings, so renaming a
 * class in C++ leaves its registered name as it was.
 */
#include "game/subsystems.h"
#include "engine/scene/registry.h"
#include "policy/load_remote_policy.h"
#include "policy/privacy_button.h"
#include "policy/privacy_manager.h"
#include "policy/remote_control_policy.h"
#include "policy/term_of_use.h"

namespace pimble {

void registerPolicyComponents(Registry& registry) {
  registry.add<LoadRemotePolicy>("LoadRemotePolicy");
  registry.add<RemoteControlPolicy>("RemoteControlPolicy");
  registry.add<TermOfUse>("TermOfUse");
  registry.add<PrivacyManager>("PrivacyManager");
  registry.add<PrivacyButton>("PrivacyButton");
}

}  // namespace pimble
