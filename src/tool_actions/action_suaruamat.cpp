/*
 * Reveals lather patches one call at a time, then swaps the action for the bottle it stood in for.
 * index is the place of the next patch and stops at the list's end.
 */
#include "tool_actions/action_suaruamat.h"

#include "engine/scene/engine.h"
#include "tool_actions/action_sound.h"
#include "tool_actions/suaruamat.h"

namespace pimble {

void Action_Suaruamat::describe(ClassBuilder<Action_Suaruamat>& c) {
  c.field("Bubble", &Action_Suaruamat::Bubble)
      .field("audioeff", &Action_Suaruamat::audioeff)
      .field("SuaruamatOJ", &Action_Suaruamat::SuaruamatOJ)
      .field("Vetban", &Action_Suaruamat::Vetban);
  c.method("ShowBubble", &Action_Suaruamat::ShowBubble).method("Finish", &Action_Suaruamat::Finish);
}

void Action_Suaruamat::ShowBubble() {
  // The rubbing sounds on every call; past the last patch there is nothing more to show.
  playActionSoundOnce(*this, audioeff);
  if (index >= static_cast<int>(Bubble.size())) return;
  // An empty entry shows nothing but still uses up its turn.
  if (const Handle<Object>& patch = Bubble[index]) patch->setActive(true);
  ++index;
}

void Action_Suaruamat::Finish() {
  if (Vetban) engine().destroy(Vetban.get());
  if (SuaruamatOJ) {
    // Placed before it is made active, so the bottle does not appear at its old place first.
    SuaruamatOJ->setPosition(object().position());
    SuaruamatOJ->setActive(true);
    if (auto* bottle = SuaruamatOJ->getComponent<Suaruamat>()) bottle->MoveBack();
  }
  // Last, since the bottle's position is read from this object.
  engine().destroy(&object());
}

}  // namespace pimble
