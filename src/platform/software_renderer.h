#pragma once
// Draws a camera's view on the CPU: the headless runner's screenshots and camera render
// targets. Sprites are sampled nearest-texel and blended source-over on straight alpha, the
// way the SDL front end blends, so both give the same picture.
#include <span>

#include "platform/draw_list.h"
#include "platform/renderer.h"

namespace pimble {

class SoftwareRenderer : public Renderer {
 public:
  // Clears `target` to the camera's background and draws its draw list, the camera's world
  // view stretched over the whole target.
  void renderCamera(Engine& engine, const Camera& camera, Texture& target) override;

  // The drawing step alone: `items` in order over `background`, `view` (world units) mapped to
  // the whole target.
  static void draw(std::span<const DrawItem> items, const Rect& view, Color background, Texture& target);
};

}  // namespace pimble
