/*
 * Hides one object and shows another on a click, after asking the object "BG" for a click sound;
 * while the game is paused the click does nothing.
 */
#include "photo/close_capture.h"

#include "engine/scene/engine.h"

namespace pimble {

void CloseCapture::describe(ClassBuilder<CloseCapture>& c) {
  c.field("gr", &CloseCapture::gr).field("gr_button", &CloseCapture::gr_button);
  c.method("CloseCap", &CloseCapture::CloseCap);
}

void CloseCapture::CloseCap() {
  if (engine().paused()) return;
  if (Object* music = engine().find("BG")) engine().sendMessage(*music, "PlayAudioClick");
  if (gr) gr->setActive(false);
  if (gr_button) gr_button->setActive(true);
}

}  // namespace pimble
