#pragma once
// The busy flag of a snack scene, shared by every choice and every item: true from the moment a
// pick makes an item until that item has been eaten or drunk, so only one is ever on its way.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ControlEat : public Component {
 public:
  static void describe(ClassBuilder<ControlEat>& c) { c.field("IsEatting", &ControlEat::IsEatting); }

  bool IsEatting = false;
};

}  // namespace pimble
