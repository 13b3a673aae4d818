#include "device/sdl/ad_layout.h"

#include <algorithm>

namespace pimble {

Rect bannerRect(const Rect& v, AdPosition position) {
  // One unit of the frame (a tenth of its height, a sixth of its width): the width is the
  // frame's, whatever height the ads are laid out in.
  const float h = v.w / 6;
  return {v.x, position == AdPosition::Top ? v.y : v.y + v.h - h, v.w, h};
}

Rect closeButtonRect(const Rect& v) {
  const float size = v.w * 0.15f, margin = v.w * 0.04f;
  return {v.x + v.w - margin - size, v.y + margin, size, size};
}

Rect closeButtonHitRect(const Rect& v) {
  const Rect b = closeButtonRect(v);
  const float pad = v.w * 0.05f;
  const float x0 = std::max(v.x, b.x - pad), y0 = std::max(v.y, b.y - pad);
  const float x1 = std::min(v.x + v.w, b.x + b.w + pad), y1 = std::min(v.y + v.h, b.y + b.h + pad);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect fitInside(const Rect& box, float width, float height) {
  if (!(width > 0 && height > 0)) return box;
  const float scale = std::min(box.w / width, box.h / height);
  const float w = width * scale, h = height * scale;
  return {box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, w, h};
}

}  // namespace pimble
