#pragma once
// The pointer reaching components: a press goes to the front-most collider under the finger,
// and its release to the same one, with a click when the finger is still over it.
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_system.h"

namespace pimble {

class Engine;

class PointerDispatch : public EngineSystem {
 public:
  explicit PointerDispatch(Engine& engine) : engine_(engine) {}
  void takePointer() override;
  // A press begun in the old scene ends with it.
  void sceneChanging() override { pressedCollider_.reset(); }

 private:
  Engine& engine_;
  Handle<Component> pressedCollider_;  // the collider a press began over
};

}  // namespace pimble
