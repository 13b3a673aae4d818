/*
 * Unlocks a level-map button as its object wakes, and at the end of its highlight passes the turn
 * to the next button if pressable, otherwise to level 1's.
 */
#include "flow/check_active.h"

#include "flow/level_button.h"
#include "flow/stored_progress.h"
#include "engine/scene/engine.h"

namespace pimble {

void CheckActive::describe(ClassBuilder<CheckActive>& c) {
  c.field("level", &CheckActive::level).field("ani_BT1", &CheckActive::ani_BT1).field("ani_BTNext", &CheckActive::ani_BTNext);
  c.method("FinishAnimation", &CheckActive::FinishAnimation);
}

void CheckActive::awake() {
  if (level == 1 || progress::levelUnlocked(engine(), level)) unlockLevelButton(object());
}

void CheckActive::FinishAnimation() {
  if (engine().paused()) return;
  if (auto* own = object().getComponent<Animator>()) own->setInteger("state", 1);
  if (levelButtonPressable(ani_BTNext.get())) {
    engine().log("next");
    // The test above is false for a null controller, so ani_BTNext is set here.
    ani_BTNext->setEnabled(true);
    ani_BTNext->setInteger("state", 0);
    return;
  }
  engine().log("reload");
  if (ani_BT1) ani_BT1->setInteger("state", 0);
}

}  // namespace pimble
