#pragma once
// Applies the policy's two privacy switches to a scene: the policy popup once, at creation; the
// privacy button every frame, shown only while the switch is on and the device is online.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class LoadRemotePolicy;
class TestConnect;

class RemoteControlPolicy : public Component {
 public:
  static constexpr const char* kClassName = "RemoteControlPolicy";
  static void describe(ClassBuilder<RemoteControlPolicy>& c);

  Handle<Object> BtPrivacy;                 // the privacy button
  Handle<Object> PopUpPolicy_destroy;       // the policy popup the switch shows or hides
  Handle<Object> PopUpPolicy2_dontDestroy;  // a second policy popup, opened by ShowPopup

  void ShowPopup();

  void awake() override;
  void update() override;

 private:
  Handle<LoadRemotePolicy> RemoteCtrl;
  Handle<::pimble::TestConnect> TestConnect;
};

}  // namespace pimble
