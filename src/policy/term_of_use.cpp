/*
 * Gives a popup its actions: open an address from the build settings, load a scene, or hide or
 * remove the popup. No method relies on an earlier call.
 */
#include "policy/term_of_use.h"

#include "engine/core/build_settings.h"
#include "engine/scene/engine.h"

namespace pimble {

void TermOfUse::describe(ClassBuilder<TermOfUse>& c) {
  c.field("npt", &TermOfUse::npt);
  // opens names the scene that PressOK loads; change both together.
  c.method("OpenLinkHome", &TermOfUse::OpenLinkHome).method("PressOK", &TermOfUse::PressOK).opens({"HomeLoading"});
  c.method("ClosePopup", &TermOfUse::ClosePopup).method("DestroyPopup", &TermOfUse::DestroyPopup);
}

// Offline the device's browser shows its own error; nothing is checked here.
void TermOfUse::OpenLinkHome() {
  if (npt == NPT::VRIM) engine().openUrl(engine().settings().address(kPrivacyAddressKey));
}

void TermOfUse::PressOK() { engine().loadScene("HomeLoading"); }

// The object is only hidden and can be made active again, unlike after DestroyPopup.
void TermOfUse::ClosePopup() { object().setActive(false); }

void TermOfUse::DestroyPopup() { engine().destroy(&object()); }

}  // namespace pimble
