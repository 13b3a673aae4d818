#pragma once
// A button of the privacy notice or popup: a click calls PrivacyManager.TriggerButtons with the
// button's own number (0 opens the popup, 1 acknowledges the notice, 2 closes the popup). The
// engine's press buttons send method names without an argument, so this carries the number.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class PrivacyManager;

class PrivacyButton : public Component {
 public:
  static constexpr const char* kClassName = "PrivacyButton";
  static void describe(ClassBuilder<PrivacyButton>& c);

  Handle<PrivacyManager> manager;
  int but = 0;

  void onPointerClick() override;
};

}  // namespace pimble
