#pragma once
// The privacy notice frame, shown at every visit until acknowledged once (remembered for good
// under "PrivacyFrame"), and the privacy popup, opened and closed by its buttons.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class PrivacyManager : public Component {
 public:
  static constexpr const char* kClassName = "PrivacyManager";
  static constexpr const char* kAcknowledgedKey = "PrivacyFrame";
  static void describe(ClassBuilder<PrivacyManager>& c);

  Handle<Object> popPrivacy;    // the privacy popup
  Handle<Object> framePrivacy;  // the notice frame

  // 0 opens the popup, 1 acknowledges the notice for good, 2 closes the popup; others nothing.
  void TriggerButtons(int but);

  void start() override;
};

}  // namespace pimble
