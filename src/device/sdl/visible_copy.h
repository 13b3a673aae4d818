#pragma once
// A scaled copy cut down to what shows. SDL's software renderer scales a copy whose
// destination leaves the target into a temporary surface of the whole destination's size
// first (a full-screen shade scaled 14 × 28 is a 7000 × 11200 surface, every frame). Cut to
// the visible rectangle, the copy scales only what shows: whole texels where they fit, and at
// each cut edge the one texel there drawn over the part of it that shows, which is what
// nearest-texel scaling draws there anyway.
#include <array>

#include <SDL.h>

namespace pimble {

struct CopyPiece {
  SDL_Rect source;    // texels of the copy, rows top first
  SDL_FRect target;   // whole pixels
};

struct VisibleCopy {
  std::array<CopyPiece, 9> pieces;
  int count = 0;
};

// `source` scaled onto `target` (whole pixels, mirrored along an axis when asked, as
// SDL_RenderCopyEx flips) as far as it lies inside `visible`. A copy that lies wholly inside
// comes back as itself.
VisibleCopy visibleCopy(const SDL_Rect& source, const SDL_FRect& target, const SDL_Rect& visible, bool mirrorX,
                        bool mirrorY);

}  // namespace pimble
