#include "interaction/finish_screen.h"

#include "engine/animation/animation.h"
#include "engine/scene/engine.h"

namespace pimble {

void FinishScreen::describe(ClassBuilder<FinishScreen>& c) {
  c.field("aniNext", &FinishScreen::aniNext)
      .field("effFinishScreen", &FinishScreen::effFinishScreen)
      .field("putAway", &FinishScreen::putAway);
  c.method("Finish", &FinishScreen::Finish);
}

void FinishScreen::Finish() {
  if (aniNext) aniNext->setEnabled(true);
  if (effFinishScreen) effFinishScreen->setActive(true);
  for (const Handle<Object>& tool : putAway)
    if (tool) tool->setActive(false);
  // The scene sound player is reached by name, so a scene without one simply stays quiet.
  if (Object* player = engine().find("BGScreen")) engine().sendMessage(*player, "PlayAudioFinishScreen");
}

}  // namespace pimble
