/*
 * Turns each press directly into one message to OJReceive, keeping no state between presses.
 */
#include "interaction/press_button_in_dialog_quit.h"

#include "engine/scene/engine.h"

namespace pimble {

void PressButtonInDialogQuit::describe(ClassBuilder<PressButtonInDialogQuit>& c) {
  c.message("mess", &PressButtonInDialogQuit::mess, [](const PressButtonInDialogQuit& b) { return b.OJReceive.get(); })
      .field("OJReceive", &PressButtonInDialogQuit::OJReceive);
}

void PressButtonInDialogQuit::onPointerDown() {
  // With no receiver or an empty mess, the press does nothing.
  if (OJReceive && !mess.empty()) engine().sendMessage(*OJReceive, mess);
}

}  // namespace pimble
