#pragma once
// The pixel work of a paint surface, kept exact and cheap. A stamp writes the pixels of a disc
// around a centre pixel, clipped to a square box; a coverage query counts the visible pixels.
//
// Exact: every stamp changes the very pixels a plain pixel-by-pixel pass over the box would
// (single-precision distances of float coordinates, the box's last column and row on the
// positive side left out), so results never depend on which of the two ran.
// Cheap: a stamp only visits the disc's pixels that lie inside the texture, each column's run
// found by the same distance test; the count of visible pixels follows every write, so a query
// costs nothing; only the changed rectangle joins the texture's dirty rectangle for upload.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/bit_cast.h"
#include "engine/media/texture.h"

namespace pimble {

enum class BrushRule { Draw, Clear };

// Counted as paint: every channel strictly above 0, so pure black and any pixel with one
// channel at 0 never count, whatever is painted there.
inline bool visiblePixel(Rgba p) {
  // No byte of the four is zero.
  const uint32_t v = bitCast<uint32_t>(p);
  return ((v - 0x01010101u) & ~v & 0x80808080u) == 0;
}

// Whether pixel (i, j) lies on the disc of `radius` around (cx, cy): the straight-line distance
// of their float coordinates in single precision, at most the radius.
bool onBrush(int64_t cx, int64_t cy, int64_t i, int64_t j, float radius);

// The pixel under a brush offset of `offsetUnits` world units from the centre of a texture
// `size` pixels across: 100 pixels a unit, truncated toward zero. Offsets too large for any
// texture saturate, so their stamps land outside.
int64_t brushCentre(float offsetUnits, int size);

// Coverage in percent: count × 100 / total in single precision, multiplied first. A total of 0
// gives not-a-number with no visible pixel and infinity with some.
float coveragePercent(int64_t visible, int total);

class PaintSurface {
 public:
  // Counts the texture's visible pixels. The texture must outlive the surface.
  explicit PaintSurface(Texture& texture);

  // One stamp of `rule` centred on (cx, cy) with a box of `boxSide` pixels (half of it,
  // truncated, each way) and a disc of `radius`. Draw copies `source`'s pixel at the same
  // coordinates (clamped to its edges); a missing source leaves the surface as it is. Box pixels
  // outside the texture are skipped. Always ends with Texture::apply(), changed or not.
  void stamp(BrushRule rule, int64_t cx, int64_t cy, int boxSide, float radius, const Texture* source);
  // Every pixel's alpha to 0, colour kept.
  void clearAll();
  // Every pixel from `source`, as one stamp whose box and disc take in the whole surface.
  void drawAll(const Texture& source);

  // Visible pixels now. Writes made to the texture by anything else (another surface on the same
  // texture, say) show as a moved version, and the count is taken afresh.
  int64_t visiblePixels();

  Texture& texture() const { return texture_; }

 private:
  // The disc as runs of columns, one per row of the box, in offsets from the centre. Valid while
  // every coordinate a stamp touches converts to float exactly, so that the distance test
  // depends on the offsets alone.
  struct BrushShape {
    int64_t half = -1;
    uint32_t radiusBits = 0;
    std::vector<std::pair<int64_t, int64_t>> runs;  // row offset + half → first, last column offset
  };
  const BrushShape& shapeFor(int64_t half, float radius);
  void paintRun(BrushRule rule, int64_t row, int64_t first, int64_t last, const Texture* source, bool sameSize);
  void recount();
  void noteWritten();

  Texture& texture_;
  int64_t visible_ = 0;
  uint64_t countedAt_ = 0;  // the texture's version the count is true for
  BrushShape shape_;
  bool changed_ = false;
  int changedX0_ = 0, changedY0_ = 0, changedX1_ = 0, changedY1_ = 0;
};

}  // namespace pimble
