#pragma once
// The snack's hint hands, one at a time, for whatever is left to do: while crumbs are on the
// chin, the napkin rubbed over them; else the first choice not yet tasted, which the choice hand
// moves to; once every choice has been tasted, the next control (when it is up). Nothing shows
// while a meal is on its way or being eaten, or while the game is paused.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ControlEat;
class HintHand;

class MealHints : public Component {
 public:
  static void describe(ClassBuilder<MealHints>& c);

  Handle<pimble::ControlEat> ControlEat;
  std::vector<Handle<Object>> Choices;  // each with its CreatHoaqua, in the order they are offered
  Handle<HintHand> ChoiceHint;          // a tap hand; its tool is the choice offered
  std::string Crumbs = "Vunthucan";     // the name of the crumbs mark
  Handle<Object> CrumbsHint;
  Handle<Object> NextControl;           // shown once the first meal is over
  Handle<Object> NextHint;

  void update() override;

 private:
  // The choice to offer: the first not tasted yet, or none when all have been.
  Object* untasted() const;
  void show(Object* hint);
};

}  // namespace pimble
