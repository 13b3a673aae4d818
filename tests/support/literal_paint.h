#pragma once
// The paint surface done the plain way, as it was first described: a stamp visits every pixel of
// its box one at a time (columns outside, rows inside) and the whole texture goes up after it;
// a coverage query scans every pixel. Tests and the benchmark hold the game's surface to it.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/media/texture.h"

namespace pimble::testing {

class LiteralPaint {
 public:
  enum class Rule { Draw, Clear };

  explicit LiteralPaint(Texture& surface) : surface_(surface) { countPixels_ = visible(); }

  static bool isVisible(Rgba p) { return p.r > 0 && p.g > 0 && p.b > 0 && p.a > 0; }
  // Offset in world units → centre pixel: 100 pixels a unit, truncated, from the middle.
  static int64_t centre(float offsetUnits, int size) { return int64_t(offsetUnits * 100.f) + size / 2; }

  void stamp(Rule rule, int64_t cx, int64_t cy, int rectPaint, float r, const Texture* target) {
    const int64_t h = rectPaint / 2;
    if (rule == Rule::Draw && !target) return;
    for (int64_t i = cx - h; i < cx + h; ++i) {
      for (int64_t j = cy - h; j < cy + h; ++j) {
        const float dx = float(i) - float(cx), dy = float(j) - float(cy);
        if (!(std::sqrt(dx * dx + dy * dy) <= r)) continue;
        if (i < 0 || j < 0 || i >= surface_.width() || j >= surface_.height()) continue;
        const int x = int(i), y = int(j);
        if (rule == Rule::Draw) {
          surface_.setPixel(x, y, target->getPixel(x, y));
        } else {
          Rgba p = surface_.getPixel(x, y);
          p.a = 0;
          surface_.setPixel(x, y, p);
        }
      }
    }
    surface_.apply();
  }

  void clearAll() {
    std::vector<Rgba> pixels = surface_.pixels();
    for (Rgba& p : pixels) p.a = 0;
    surface_.setPixels(std::move(pixels));
    surface_.apply();
  }

  int visible() const {
    int n = 0;
    for (const Rgba& p : surface_.pixels()) n += isVisible(p);
    return n;
  }
  float coverage() const { return float(visible()) * 100.f / float(countPixels_); }
  int countPixels() const { return countPixels_; }

 private:
  Texture& surface_;
  int countPixels_ = 0;
};

}  // namespace pimble::testing
