/*
 * Unlocks a level button at start from the stored progress. When its highlight ends, it sets its
 * own animator to state 1 and starts the next one with state 0.
 */
#include "flow/check_unlock.h"

#include "flow/level_button.h"
#include "flow/stored_progress.h"

namespace pimble {

void CheckUnlock::describe(ClassBuilder<CheckUnlock>& c) {
  c.field("level", &CheckUnlock::level)
      .field("myAni", &CheckUnlock::myAni)
      .field("NextAni", &CheckUnlock::NextAni)
      .field("FirstLevel", &CheckUnlock::FirstLevel);
  c.method("NextLevelEff", &CheckUnlock::NextLevelEff);
}

void CheckUnlock::start() {
  if (progress::levelUnlocked(engine(), level)) unlockLevelButton(object());
}

void CheckUnlock::NextLevelEff() {
  // Gives false for an unset NextAni, which is what allows the dereference in the branch below.
  const bool nextUnlocked = levelButtonPressable(NextAni.get());
  if (myAni) myAni->setInteger("state", 1);
  if (nextUnlocked) {
    NextAni->setEnabled(true);
    NextAni->setInteger("state", 0);
  } else if (FirstLevel) {
    FirstLevel->setInteger("state", 0);
  }
}

}  // namespace pimble
