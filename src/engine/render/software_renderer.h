#pragma once
// Draws a camera's view on the CPU: the headless runner's screenshots and camera render
// targets. Sprites are sampled nearest-texel and blended source-over on straight alpha, the
// way the SDL front end blends, so both give the same picture.
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/core/handle.h"
#include "engine/scene/renderer.h"
#include "engine/media/texture.h"

namespace pimble {

class SoftwareRenderer : public Renderer {
 public:
  // Clears `target` to the camera's background and draws its draw list, the camera's world
  // view stretched over the whole target.
  void renderCamera(Engine& engine, const Camera& camera, Texture& target) override;

  // The drawing step alone: `items` in order over `background`, `view` (world units) mapped to
  // the whole target. The target's own pixels are drawn over in place: when nothing else
  // touched them since this renderer last drew there, only what it drew then is cleared again,
  // and the target learns as changed just what was cleared or drawn.
  void draw(std::span<const DrawItem> items, const Rect& view, Color background, Texture& target);

 private:
  // What the last drawing into one target left there.
  struct Drawn {
    Handle<Texture> target;
    uint64_t version = 0;  // the target's version right after that drawing
    Rgba background;
    DirtyRect area;        // covered by sprites; the rest is background
  };
  Drawn& drawnInto(Texture& target);
  std::vector<Drawn> drawn_;
};

}  // namespace pimble
