#include "policy/load_remote_policy.h"

#include "platform/engine.h"

namespace pimble {

void LoadRemotePolicy::describe(ClassBuilder<LoadRemotePolicy>& c) {
  c.field("LinkServer", &LoadRemotePolicy::LinkServer)
      .field("LinkServerForEnd", &LoadRemotePolicy::LinkServerForEnd)
      .field("loadTime", &LoadRemotePolicy::loadTime)
      .field("showTime", &LoadRemotePolicy::showTime)
      .field("caseToUse", &LoadRemotePolicy::caseToUse)
      .field("BtPrivacyShow", &LoadRemotePolicy::BtPrivacyShow)
      .field("PolicyShow", &LoadRemotePolicy::PolicyShow);
}

void LoadRemotePolicy::awake() { engine().dontDestroyOnLoad(&object()); }

}  // namespace pimble
