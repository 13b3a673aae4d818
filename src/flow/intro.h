#pragma once
// The start-up sound: this object's player starts 1.5 s after the scene opens. It is the one
// sound that plays whatever the sound switch says.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class intro : public Component {
 public:
  static void describe(ClassBuilder<intro>& c);

  void start() override;
};

}  // namespace pimble
