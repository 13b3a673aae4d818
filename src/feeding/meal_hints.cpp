/*
 * Picks one hint hand each frame from the state of the meal. While no item is busy, update tries
 * crumbs first, then an untasted choice, then the next control, and passes the winner, or null for
 * none, to show.
 */
#include "feeding/meal_hints.h"

#include "feeding/control_eat.h"
#include "feeding/creat_hoaqua.h"
#include "interaction/hint_hand.h"
#include "engine/scene/engine.h"

namespace pimble {

void MealHints::describe(ClassBuilder<MealHints>& c) {
  c.field("ControlEat", &MealHints::ControlEat)
      .field("Choices", &MealHints::Choices)
      .field("ChoiceHint", &MealHints::ChoiceHint)
      .field("Crumbs", &MealHints::Crumbs)
      .field("CrumbsHint", &MealHints::CrumbsHint)
      .field("NextControl", &MealHints::NextControl)
      .field("NextHint", &MealHints::NextHint);
}

Object* MealHints::untasted() const {
  for (const Handle<Object>& choice : Choices) {
    const auto* pick = choice ? choice->getComponent<CreatHoaqua>() : nullptr;
    // The count rises when an item is made, not when it is finished, so a choice counts as tasted
    // from its pick on.
    if (pick && pick->made() == 0) return choice.get();
  }
  return nullptr;
}

void MealHints::update() {
  if (engine().paused()) return;
  Object* wanted = nullptr;
  if (!ControlEat || !ControlEat->IsEatting) {
    if (!Crumbs.empty() && engine().find(Crumbs)) {
      wanted = CrumbsHint.get();
    } else if (Object* choice = untasted()) {
      if (ChoiceHint && ChoiceHint->Tool.get() != choice) {
        // A fresh start for the hand at its new place: hidden for this frame, shown below.
        ChoiceHint->object().setActive(false);
        ChoiceHint->Tool = choice;
      }
      wanted = ChoiceHint ? &ChoiceHint->object() : nullptr;
    } else if (NextControl && NextControl->activeInHierarchy()) {
      wanted = NextHint.get();
    }
  }
  show(wanted);
}

void MealHints::show(Object* hint) {
  Object* hints[] = {ChoiceHint ? &ChoiceHint->object() : nullptr, CrumbsHint.get(), NextHint.get()};
  // A null hint equals no entry, so every active hand goes off. The activeSelf tests leave a hand
  // that is already right untouched from frame to frame.
  for (Object* h : hints)
    if (h && h != hint && h->activeSelf()) h->setActive(false);
  if (hint && !hint->activeSelf()) hint->setActive(true);
}

}  // namespace pimble
