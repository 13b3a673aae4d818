#include "interaction/pointer_world.h"

#include "platform/camera.h"
#include "platform/engine.h"

namespace pimble {

Vec2 pointerWorld(Engine& engine) {
  const Vec2 screen = engine.input().pointerScreen();
  const Camera* camera = engine.mainCamera();
  return camera ? camera->screenToWorld(screen).xy() : screen;
}

}  // namespace pimble
