#pragma once
// Starts a scene's chain of steps: the first tool becomes usable TimeWait seconds into the scene.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;

class ItemFirst : public Component {
 public:
  static void describe(ClassBuilder<ItemFirst>& c);

  Handle<ActiveToPlay> itemFirst;
  float TimeWait = 0;

  void start() override;

 private:
  void Play();
};

}  // namespace pimble
