#pragma once
// The orthographic camera. The scene's frame (the camera's aspect ratio) is centred in the
// screen at the largest size that fits, so screen-to-world conversion goes through that
// viewport; a screen of another shape shows the world around the frame at the same scale.
#include <memory>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

class Engine;
class Texture;

class Camera : public Component {
 public:
  static constexpr const char* kClassName = "Camera";
  static void describe(ClassBuilder<Camera>& c);

  float orthographicSize = 5;  // half the view height in units
  float aspect = 0.6f;         // width / height of the framed view
  int cullingMask = -1;        // bit per object layer
  Color backgroundColor{0.74f, 0.9f, 1.f, 1.f};
  int depth = 0;
  // Off-screen target; when set, the camera draws only when asked to render.
  std::shared_ptr<Texture> targetTexture;

  // Where the framed view sits on a screen of the given size, in pixels from the top-left.
  Rect viewport(int screenWidth, int screenHeight) const;
  // Screen pixels (origin top-left) → world point at the camera's plane (z = 0).
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
  // World rectangle the camera sees.
  Rect worldView() const;
  // World rectangle a whole screen of this size shows: the camera's view at the scale its
  // frame has there, grown to the screen's shape around it (the same as worldView() when the
  // shapes agree), so screenToWorld holds beyond the frame too.
  Rect screenView(int screenWidth, int screenHeight) const;
  // Draws the camera's view once into its target texture.
  void render();
  bool sees(int layer) const { return (cullingMask >> (layer & 31)) & 1; }
};

// The Camera of the active object named "Main Camera", or null.
Camera* mainCamera(const Engine& engine);

}  // namespace pimble
