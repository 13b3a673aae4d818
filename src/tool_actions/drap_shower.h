#pragma once
// A hand shower with no water of its own (its spray is the tool's drag effect): an ordinary
// draggable tool that the scene makes usable by name, where it stands at that moment.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class DrapShower : public Component {
 public:
  static void describe(ClassBuilder<DrapShower>& c);

  void ActiveVoisen();
};

}  // namespace pimble
