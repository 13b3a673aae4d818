#pragma once
// Whether the device reaches the internet: one probe at a time of a fixed public page (the
// build setting "probeAddress"), then 1.5 s of game time before the next. Sits on the
// persistent "LoadAdsApp", so one serves the whole run; readers take `Connected` directly.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class TestConnect : public Component {
 public:
  static constexpr const char* kClassName = "TestConnect";
  static constexpr const char* kProbeAddressKey = "probeAddress";
  static constexpr float kRearmSeconds = 1.5f;
  static void describe(ClassBuilder<TestConnect>& c);

  bool Connected = false;  // result of the last finished probe

  // False, clearing `Connected`, when the platform reports no network at all. True otherwise,
  // leaving `Connected` as it is: only a probe says whether the internet is reached.
  bool InternetConnect();
  // Re-arms the probe; runs as the deferred call "ActiveTest".
  void ActiveTest();
  // The probe: one GET of the probe address; its answer sets the flag and schedules the re-arm.
  void checkInternetConnection();

  void update() override;

 private:
  bool Tested = false;  // a probe is running or waiting for its re-arm
};

}  // namespace pimble
