#pragma once
// Lets a scene choose its music track on the persistent "BG" when the scene opens.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SetSoundBG : public Component {
 public:
  static void describe(ClassBuilder<SetSoundBG>& c);

  bool SetSound = false;  // whether this scene selects a track at all
  int index = 0;

  void awake() override;
};

}  // namespace pimble
