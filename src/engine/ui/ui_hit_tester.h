#pragma once
// Marks an object's subtree as user interface. Colliders under it take presses ahead of scene
// objects, unless the tester is set to be blocked by scene objects: then a touch on an element
// that a scene collider also covers goes to the scene object instead.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class UiHitTester : public Component {
 public:
  static constexpr const char* kClassName = "UiHitTester";
  static void describe(ClassBuilder<UiHitTester>& c) {
    c.field("blockedBySceneObjects", &UiHitTester::blockedBySceneObjects);
  }
  bool blockedBySceneObjects = false;
};

}  // namespace pimble
