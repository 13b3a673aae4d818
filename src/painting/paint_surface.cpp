#include "painting/paint_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pimble {

namespace {

// Coordinates up to this size convert to float exactly, and so do their differences.
constexpr int64_t kExactCoordinate = int64_t(1) << 23;
// Larger brushes are rare enough to be found row by row.
constexpr int64_t kLargestCachedHalf = int64_t(1) << 13;

// The columns of row `j` in [first, last] that lie on the disc, as one run (empty when the
// first exceeds the last). The distance test only grows with the distance from the centre
// column, so the run passes through the column of the range nearest the centre.
std::pair<int64_t, int64_t> discRun(int64_t cx, int64_t cy, int64_t j, int64_t first, int64_t last, float radius) {
  const int64_t nearest = std::clamp(cx, first, last);
  if (!onBrush(cx, cy, nearest, j, radius)) return {1, 0};
  int64_t right = nearest, rightLimit = last;
  while (right < rightLimit) {
    const int64_t mid = right + (rightLimit - right + 1) / 2;
    if (onBrush(cx, cy, mid, j, radius)) right = mid; else rightLimit = mid - 1;
  }
  int64_t left = nearest, leftLimit = first;
  while (left > leftLimit) {
    const int64_t mid = left - (left - leftLimit + 1) / 2;
    if (onBrush(cx, cy, mid, j, radius)) left = mid; else leftLimit = mid + 1;
  }
  return {left, right};
}

bool exact(int64_t v) { return v >= -kExactCoordinate && v <= kExactCoordinate; }

// Whole pixels as 32-bit words.
uint32_t load(const Rgba* p) {
  uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
void store(Rgba* p, uint32_t w) { std::memcpy(static_cast<void*>(p), &w, sizeof w); }
// Every bit but alpha's, whichever end of the word alpha sits at.
const uint32_t kColourBits = bitCast<uint32_t>(Rgba{255, 255, 255, 0});
// 1 when no byte of the word is zero.
uint32_t visibleWord(uint32_t v) { return ((v - 0x01010101u) & ~v & 0x80808080u) == 0; }

}  // namespace

bool onBrush(int64_t cx, int64_t cy, int64_t i, int64_t j, float radius) {
  const float dx = float(i) - float(cx);
  const float dy = float(j) - float(cy);
  return std::sqrt(dx * dx + dy * dy) <= radius;
}

int64_t brushCentre(float offsetUnits, int size) {
  // Far enough out that no box can reach back into a texture, and no sum with a half box
  // overflows.
  constexpr float kFar = 1e18f;
  const float pixels = offsetUnits * 100.f;
  int64_t centre;
  if (std::isnan(pixels) || pixels <= -kFar) {
    centre = int64_t(-kFar);
  } else if (pixels >= kFar) {
    centre = int64_t(kFar);
  } else {
    centre = int64_t(pixels);  // truncation toward zero
  }
  return centre + size / 2;
}

float coveragePercent(int64_t visible, int total) { return float(visible) * 100.f / float(total); }

PaintSurface::PaintSurface(Texture& texture) : texture_(texture) { recount(); }

void PaintSurface::recount() {
  visible_ = std::count_if(texture_.pixels().begin(), texture_.pixels().end(), visiblePixel);
  countedAt_ = texture_.version();
}

void PaintSurface::noteWritten() {
  if (changed_) texture_.markChanged(changedX0_, changedY0_, changedX1_, changedY1_);
  changed_ = false;
  texture_.apply();
  countedAt_ = texture_.version();
}

int64_t PaintSurface::visiblePixels() {
  if (countedAt_ != texture_.version()) recount();
  return visible_;
}

const PaintSurface::BrushShape& PaintSurface::shapeFor(int64_t half, float radius) {
  const uint32_t bits = bitCast<uint32_t>(radius);
  if (shape_.half == half && shape_.radiusBits == bits) return shape_;
  shape_.half = half;
  shape_.radiusBits = bits;
  shape_.runs.resize(size_t(2 * half));
  for (int64_t dj = -half; dj < half; ++dj) shape_.runs[size_t(dj + half)] = discRun(0, 0, dj, -half, half - 1, radius);
  return shape_;
}

void PaintSurface::stamp(BrushRule rule, int64_t cx, int64_t cy, int boxSide, float radius, const Texture* source) {
  if (countedAt_ != texture_.version()) recount();
  const int64_t h = boxSide / 2;
  const int width = texture_.width(), height = texture_.height();
  const int64_t i0 = std::max<int64_t>(cx - h, 0), i1 = std::min<int64_t>(cx + h, width);
  const int64_t j0 = std::max<int64_t>(cy - h, 0), j1 = std::min<int64_t>(cy + h, height);
  // `radius >= 0` is false for a negative radius and for not-a-number: no pixel is on the disc.
  if ((rule == BrushRule::Clear || source) && radius >= 0 && i0 < i1 && j0 < j1) {
    const bool sameSize = source && source->width() == width && source->height() == height;
    const bool cached = h <= kLargestCachedHalf && exact(cx - h) && exact(cx + h) && exact(cy - h) && exact(cy + h);
    const BrushShape* shape = cached ? &shapeFor(h, radius) : nullptr;
    for (int64_t j = j0; j < j1; ++j) {
      std::pair<int64_t, int64_t> run;
      if (shape) {
        run = shape->runs[size_t(j - cy + h)];
        run = {std::max(cx + run.first, i0), std::min(cx + run.second, i1 - 1)};
      } else {
        run = discRun(cx, cy, j, i0, i1 - 1, radius);
      }
      if (run.first > run.second) continue;
      // The rows of a box lie a texture width apart; asking for the next one early hides the
      // wait for memory behind this one's work.
      if (j + 1 < j1) {
        const size_t next = size_t(j + 1) * size_t(width) + size_t(run.first);
        __builtin_prefetch(texture_.pixels().data() + next, 1);
        if (sameSize) __builtin_prefetch(source->pixels().data() + next);
      }
      paintRun(rule, j, run.first, run.second, source, sameSize);
    }
  }
  noteWritten();
}

void PaintSurface::paintRun(BrushRule rule, int64_t row, int64_t first, int64_t last, const Texture* source,
                            bool sameSize) {
  const size_t rowStart = size_t(row) * size_t(texture_.width());
  Rgba* pixels = texture_.mutablePixels() + rowStart;
  // No branch in the loops, so the compiler can take several pixels a step.
  int32_t gained = 0;
  uint32_t differs = 0;
  const int32_t n = int32_t(last - first + 1);
  Rgba* to = pixels + first;
  if (rule == BrushRule::Clear) {
    for (int32_t k = 0; k < n; ++k) {
      const uint32_t was = load(to + k), now = was & kColourBits;
      gained -= int32_t(visibleWord(was));
      differs |= was ^ now;
      store(to + k, now);
    }
  } else if (sameSize) {
    const Rgba* from = source->pixels().data() + rowStart + first;
    for (int32_t k = 0; k < n; ++k) {
      const uint32_t was = load(to + k), now = load(from + k);
      gained += int32_t(visibleWord(now)) - int32_t(visibleWord(was));
      differs |= was ^ now;
      store(to + k, now);
    }
  } else {
    for (int32_t k = 0; k < n; ++k) {
      const Rgba painted = source->getPixel(int(first + k), int(row));
      const uint32_t was = load(to + k), now = load(&painted);
      gained += int32_t(visibleWord(now)) - int32_t(visibleWord(was));
      differs |= was ^ now;
      store(to + k, now);
    }
  }
  const bool any = differs != 0;
  visible_ += gained;
  if (!any) return;
  if (!changed_) {
    changed_ = true;
    changedX0_ = int(first), changedX1_ = int(last), changedY0_ = changedY1_ = int(row);
    return;
  }
  changedX0_ = std::min(changedX0_, int(first));
  changedX1_ = std::max(changedX1_, int(last));
  changedY0_ = std::min(changedY0_, int(row));
  changedY1_ = std::max(changedY1_, int(row));
}

void PaintSurface::drawAll(const Texture& source) {
  const int width = texture_.width(), height = texture_.height();
  stamp(BrushRule::Draw, width / 2, height / 2, 2 * (width + height) + 2, float(width + height), &source);
}

void PaintSurface::clearAll() {
  const int width = texture_.width(), height = texture_.height();
  Rgba* pixels = texture_.mutablePixels();
  for (int y = 0; y < height; ++y) {
    bool any = false;
    int x0 = width, x1 = -1;
    for (int x = 0; x < width; ++x) {
      Rgba& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
      if (pixel.a == 0) continue;
      pixel.a = 0;
      any = true;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
    }
    if (!any) continue;
    if (!changed_) {
      changed_ = true;
      changedX0_ = x0, changedX1_ = x1, changedY0_ = changedY1_ = y;
    } else {
      changedX0_ = std::min(changedX0_, x0), changedX1_ = std::max(changedX1_, x1);
      changedY0_ = std::min(changedY0_, y), changedY1_ = std::max(changedY1_, y);
    }
  }
  visible_ = 0;
  noteWritten();
}

}  // namespace pimble
