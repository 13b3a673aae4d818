#pragma once
// Marks a care scene as done: the scene's next control starts its animation, the finishing
// effect shows and the scene sound player plays the scene-finished sound. Finished tools the
// scene lists in putAway go: those parked where the next control comes, so it stands clear, and
// those heaped behind the last one in a shared place. Stores nothing and loads nothing; what the
// next control does is scene data.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Animator;

class FinishScreen : public Component {
 public:
  static void describe(ClassBuilder<FinishScreen>& c);

  Handle<Animator> aniNext;
  Handle<Object> effFinishScreen;
  std::vector<Handle<Object>> putAway;

  void Finish();
};

}  // namespace pimble
