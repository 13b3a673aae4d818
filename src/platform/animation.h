#pragma once
// Animation controllers and their clips (scene data files). The integer parameter "state"
// chooses the clip; clips key placement, sprite, alpha and child active flags, and fire events
// that call methods by name at set times.
#include "platform/component.h"

namespace pimble {

class Engine;

struct AnimatorController;

class Animation {
 public:
  explicit Animation(Engine& engine);
  ~Animation();
  // Advances every active, enabled controller by game time (once per frame).
  void update(float gameSeconds);

 private:
  Engine& engine_;
};

}  // namespace pimble
