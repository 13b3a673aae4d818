#include "game/subsystems.h"
#include "platform/registry.h"
#include "policy/load_remote_policy.h"

namespace pimble {

void registerPolicyComponents(Registry& registry) { registry.add<LoadRemotePolicy>("LoadRemotePolicy"); }

}  // namespace pimble
