/*
 * Passes a click to the manager with this button's number; with no manager the click does nothing.
 */
#include "policy/privacy_button.h"

#include "policy/privacy_manager.h"

namespace pimble {

void PrivacyButton::describe(ClassBuilder<PrivacyButton>& c) {
  c.field("manager", &PrivacyButton::manager).field("but", &PrivacyButton::but);
}

void PrivacyButton::onPointerClick() {
  if (manager) manager->TriggerButtons(but);
}

}  // namespace pimble
