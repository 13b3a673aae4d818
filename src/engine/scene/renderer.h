#pragma once
// Drawing a camera's view of the scene into pixels.

namespace pimble {

class Camera;
class Engine;
class Texture;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws what `camera` sees into `target` (the camera's render target, or a screenshot).
  virtual void renderCamera(Engine& engine, const Camera& camera, Texture& target) = 0;
};

}  // namespace pimble
