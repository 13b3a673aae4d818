/*
 * Paints a draw list into a texture on the CPU, clearing no more than it must. renderCamera()
 * gathers the items, and draw() clears the old picture, rasters the items in list order and
 * reports the changed rectangle. A record per target, kept between calls, decides whether a
 * partial clear is enough.
 */
#include "engine/render/software_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_raster.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

bool empty(const DirtyRect& r) { return r.width <= 0 || r.height <= 0; }

// An empty rectangle adds nothing, so its position cannot stretch the result towards it.
DirtyRect unite(const DirtyRect& a, const DirtyRect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void fill(std::span<Rgba> pixels, int width, const DirtyRect& area, Rgba colour) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    Rgba* row = pixels.data() + size_t(y) * size_t(width) + size_t(area.x);
    std::fill(row, row + area.width, colour);
  }
}

}  // namespace

void SoftwareRenderer::renderCamera(Engine& engine, const Camera& camera, Texture& target) {
  const std::vector<DrawItem> items = collectDrawList(engine, camera);
  draw(items, camera.worldView(), camera.backgroundColor, target);
}

// Entries whose target is gone are dropped first. The reference holds only until the next call,
// which may erase or reallocate entries.
SoftwareRenderer::Drawn& SoftwareRenderer::drawnInto(Texture& target) {
  std::erase_if(drawn_, [](const Drawn& d) { return !d.target; });
  for (Drawn& d : drawn_)
    if (d.target.get() == &target) return d;
  Drawn& d = drawn_.emplace_back();
  d.target = &target;
  d.version = target.version() + 1;  // matches nothing yet: the first drawing clears everything
  return d;
}

void SoftwareRenderer::draw(std::span<const DrawItem> items, const Rect& view, Color background, Texture& target) {
  const int width = target.width(), height = target.height();
  if (width == 0 || height == 0) return;
  const Rgba clear{channelToByte(background.r), channelToByte(background.g), channelToByte(background.b),
                   channelToByte(background.a)};
  Drawn& last = drawnInto(target);
  const DirtyRect whole{0, 0, width, height};
  // A changed version means the pixels may differ from the record, and a new background makes the
  // old one wrong everywhere; either forces a whole clear.
  const bool untouched = last.version == target.version() && last.background == clear;
  const DirtyRect cleared = untouched ? last.area : whole;
  const std::span<Rgba> pixels(target.mutablePixels(), size_t(width) * size_t(height));
  fill(pixels, width, cleared, clear);

  DirtyRect area;
  if (view.w > 0 && view.h > 0) {
    const float sx = float(width) / view.w, sy = float(height) / view.h;
    // Pixel y grows upwards from the view's bottom: with view.y -5, 10 units high on 200 pixels,
    // world y 0 lands at 100.
    const Affine2 pixelFromWorld{sx, 0, 0, sy, -view.x * sx, -view.y * sy};
    for (const DrawItem& item : items) {
      if (!item.sprite) continue;
      const Affine2 texelToPixel = pixelFromWorld * drawnTexelsToWorld(item);
      if (item.part.w > 0 && item.part.h > 0) {
        Sprite part = *item.sprite;
        part.rect = drawnTexels(item);
        area = unite(area, rasterSprite(pixels, width, height, texelToPixel, part, item.color));
      } else {
        area = unite(area, rasterSprite(pixels, width, height, texelToPixel, *item.sprite, item.color));
      }
    }
  }
  // Covers old and new places: a sprite moved from columns 0-9 to 20-29 reports 0-29. The corners
  // passed on are inclusive, hence the - 1.
  const DirtyRect changed = unite(cleared, area);
  if (!empty(changed)) target.markChanged(changed.x, changed.y, changed.x + changed.width - 1, changed.y + changed.height - 1);
  // A camera's render target is drawn by sprites too: tell their uploads it changed.
  target.apply();
  // Read last, so version changes made by this drawing itself do not force a whole clear next
  // time.
  last.version = target.version();
  last.background = clear;
  last.area = area;
}

}  // namespace pimble
