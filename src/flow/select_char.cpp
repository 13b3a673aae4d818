/*
 * Turns each of three choices into a skin index from 0 to 2. Both preferences are written before
 * the scene change is asked for, so the level map can already read them when it opens.
 */
#include "flow/select_char.h"

#include "flow/stored_progress.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble {

void SelectChar::describe(ClassBuilder<SelectChar>& c) {
  c.method("Char1", &SelectChar::Char1).opens({"SelectLevel"});
  c.method("Char2", &SelectChar::Char2).opens({"SelectLevel"});
  c.method("Char3", &SelectChar::Char3).opens({"SelectLevel"});
}

void SelectChar::choose(int skin) {
  engine().prefs().setInt(progress::kCharacter, skin);
  engine().prefs().setInt(progress::kCharacterChosen, 1);
  engine().loadScene("SelectLevel");
}

void SelectChar::Char1() { choose(0); }
void SelectChar::Char2() { choose(1); }
void SelectChar::Char3() { choose(2); }

}  // namespace pimble
