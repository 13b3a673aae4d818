/*
 * Reads the pointer and looks up the camera on every call; the Vec2 form just drops z from the
 * Vec3 one.
 */
#include "interaction/pointer_world.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace pimble {

Vec2 pointerWorld(Engine& engine) { return pointerWorldPoint(engine).xy(); }

Vec3 pointerWorldPoint(Engine& engine) {
  const Vec2 screen = engine.input().pointerScreen();
  const Camera* camera = mainCamera(engine);
  return camera ? camera->screenToWorld(screen) : Vec3{screen.x, screen.y, 0};
}

}  // namespace pimble
