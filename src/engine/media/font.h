#pragma once
// A typeface as the engine sees it: it measures a line of UTF-8 text and draws laid-out lines
// into a texture. The desktop's comes from SDL_ttf (device/sdl/ttf_font.*); the engine itself
// only lays text out, so the window and the headless screenshot show the same pixels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pimble {

class Texture;

// The largest side of a picture of words, in pixels; a draw that needs more is refused.
constexpr int kMaxTextSide = 4096;

class FontFace {
 public:
  virtual ~FontFace() = default;
  // The width in pixels of one line at `pixelSize` (the font's em height in pixels).
  virtual int lineWidth(const std::string& line, int pixelSize) = 0;
  // The distance in pixels from one line's top to the next one's.
  virtual int lineHeight(int pixelSize) = 0;
  // The lines one under another, each placed `align` (0 left, 1 centred, 2 right) across
  // `width` pixels, in `colour` on a clear ground; null with `error` when it cannot draw
  // (a side over kMaxTextSide among the reasons).
  virtual std::shared_ptr<Texture> draw(const std::vector<std::string>& lines, int pixelSize, int align, int width,
                                        Color colour, std::string& error) = 0;
};

}  // namespace pimble
