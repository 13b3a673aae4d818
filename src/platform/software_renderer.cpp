#include "platform/software_renderer.h"

#include <vector>

#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/sprite_raster.h"
#include "platform/texture.h"

namespace pimble {

void SoftwareRenderer::renderCamera(Engine& engine, const Camera& camera, Texture& target) {
  const std::vector<DrawItem> items = collectDrawList(engine, camera);
  draw(items, camera.worldView(), camera.backgroundColor, target);
}

void SoftwareRenderer::draw(std::span<const DrawItem> items, const Rect& view, Color background, Texture& target) {
  const int width = target.width(), height = target.height();
  if (width == 0 || height == 0) return;
  const Rgba clear{channelToByte(background.r), channelToByte(background.g), channelToByte(background.b),
                   channelToByte(background.a)};
  std::vector<Rgba> pixels(size_t(width) * size_t(height), clear);
  if (view.w > 0 && view.h > 0) {
    const float sx = float(width) / view.w, sy = float(height) / view.h;
    const Affine2 pixelFromWorld{sx, 0, 0, sy, -view.x * sx, -view.y * sy};
    for (const DrawItem& item : items) {
      if (!item.sprite) continue;
      const bool flipX = item.renderer && item.renderer->flipX, flipY = item.renderer && item.renderer->flipY;
      const Affine2 texelToPixel = pixelFromWorld * item.world * spriteToLocal(*item.sprite, flipX, flipY);
      rasterSprite(pixels, width, height, texelToPixel, *item.sprite, item.color);
    }
  }
  // One hand-over, so the texture works out the changed area for the next upload itself.
  target.setPixels(std::move(pixels));
  // A camera's render target is drawn by sprites too: tell their uploads it changed.
  target.apply();
}

}  // namespace pimble
