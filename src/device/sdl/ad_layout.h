#pragma once
// Where ads sit in the area laid out for them (adArea: the frame's columns, the screen's whole
// height; pixels, y down), shared by drawing and touch routing.
#include "engine/services/ads.h"
#include "engine/core/math.h"

namespace pimble {

// A banner is the full width of the frame and one scene unit (a sixth of that width) tall, at
// the top or bottom edge of the area.
Rect bannerRect(const Rect& viewport, AdPosition position);
// The full-screen ad's close button in the top-right corner, and the larger area that takes a
// press for it (small fingers miss).
Rect closeButtonRect(const Rect& viewport);
Rect closeButtonHitRect(const Rect& viewport);
// `width` × `height` scaled to fit inside `box`, centred.
Rect fitInside(const Rect& box, float width, float height);

inline bool contains(const Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

}  // namespace pimble
