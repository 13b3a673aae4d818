#pragma once
// A sprite's placement on screen in the terms SDL_RenderCopyEx draws: a destination
// rectangle, a turn about its centre and a flip. SDL's software renderer has no sound general
// triangle path, so every renderer draws sprites this one way.
#include "engine/core/math.h"

namespace pimble {

struct ScreenPlacement {
  float x = 0, y = 0, w = 0, h = 0;  // destination rectangle before turning, pixels, y down
  double degrees = 0;                // clockwise on screen, about the rectangle's centre
  bool flipHorizontal = false;
  bool flipVertical = false;
  bool sheared = false;  // the placement skews the picture; the skew is left out
};

// `texelToScreen` takes texels of the sprite's rectangle (0..w, 0..h, y up, as the engine counts
// them) to screen pixels (y down). Degenerate placements give a zero-sized rectangle.
ScreenPlacement placeOnScreen(const Affine2& texelToScreen, float rectWidth, float rectHeight);

// World units of `view` onto the pixel rectangle `viewport` (y down), the way Camera maps them.
Affine2 screenFromWorld(const Rect& view, const Rect& viewport);

}  // namespace pimble
