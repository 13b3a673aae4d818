/*
 * Pointer events and the two named methods all end in setHintActive, which looks the target up by
 * name on each call, so a missing target or child simply changes nothing.
 */
#include "interaction/get_help_with_name.h"

#include "engine/scene/engine.h"

namespace pimble {

void GetHelpWithName::describe(ClassBuilder<GetHelpWithName>& c) {
  c.field("nameTarget", &GetHelpWithName::nameTarget);
  c.method("FindHelp", &GetHelpWithName::FindHelp).method("DisableHelp", &GetHelpWithName::DisableHelp);
}

void GetHelpWithName::FindHelp() { setHintActive(true); }

void GetHelpWithName::DisableHelp() { setHintActive(false); }

void GetHelpWithName::setHintActive(bool on) {
  Object* target = engine().find(nameTarget);
  if (!target) return;
  if (Object* hint = target->child(0)) hint->setActive(on);
}

void GetHelpWithName::onPointerDown() {
  if (!engine().paused()) FindHelp();
}

// Release ignores the pause, so a hint shown before pausing still goes away.
void GetHelpWithName::onPointerUp() { DisableHelp(); }

}  // namespace pimble
