/*
 * Copies two remote switches onto objects in the scene. The lookup of the switch holder and the
 * connection tester happens once, in awake, and update works with the handles kept there. The
 * popup is set at creation and update leaves it alone, while the button is corrected from the
 * current switch and connection. ShowPopup needs neither handle.
 */
#include "policy/remote_control_policy.h"

#include "ads/load_ads_app.h"
#include "ads/test_connect.h"
#include "policy/load_remote_policy.h"

namespace pimble {

void RemoteControlPolicy::describe(ClassBuilder<RemoteControlPolicy>& c) {
  c.field("BtPrivacy", &RemoteControlPolicy::BtPrivacy)
      .field("PopUpPolicy_destroy", &RemoteControlPolicy::PopUpPolicy_destroy)
      .field("PopUpPolicy2_dontDestroy", &RemoteControlPolicy::PopUpPolicy2_dontDestroy);
  c.method("ShowPopup", &RemoteControlPolicy::ShowPopup);
}

void RemoteControlPolicy::awake() {
  RemoteCtrl = onLoadAdsApp<LoadRemotePolicy>(engine());
  TestConnect = onLoadAdsApp<::pimble::TestConnect>(engine());
  // Without "LoadAdsApp" and its two components the scene's privacy objects are left as they are.
  if (!RemoteCtrl || !TestConnect) return;
  // The connection is not looked at yet: with the switch on and the device offline the button is
  // shown here and hidden by the first update.
  if (BtPrivacy) BtPrivacy->setActive(RemoteCtrl->BtPrivacyShow == LoadRemotePolicy::ParentsControl::On);
  if (PopUpPolicy_destroy) PopUpPolicy_destroy->setActive(RemoteCtrl->PolicyShow == LoadRemotePolicy::PolicyControl::On);
}

void RemoteControlPolicy::update() {
  if (!RemoteCtrl || !TestConnect) return;
  // Asked every frame: no network at all also clears the online flag.
  const bool reachable = TestConnect->InternetConnect();
  if (!BtPrivacy) return;
  const bool shown = BtPrivacy->activeInHierarchy();
  const bool on = RemoteCtrl->BtPrivacyShow == LoadRemotePolicy::ParentsControl::On;
  // Being offline outranks the switch, so this test comes first and does not read it. Each branch
  // also tests shown, so setActive is called only when the state has to change.
  if ((!reachable || !TestConnect->Connected) && shown) {
    BtPrivacy->setActive(false);
  } else if (TestConnect->Connected && on && !shown) {
    BtPrivacy->setActive(true);
  } else if (TestConnect->Connected && !on && shown) {
    BtPrivacy->setActive(false);
  }
}

void RemoteControlPolicy::ShowPopup() {
  if (PopUpPolicy2_dontDestroy) PopUpPolicy2_dontDestroy->setActive(true);
}

}  // namespace pimble
