#pragma once
// Pictures made from downloads: a whole picture, or one quarter of a 2 x 2 icon sheet. Every
// one has its pivot at the centre and 100 pixels per unit.
//
// Quarters in sheet order are top-left, top-right, bottom-left, bottom-right. Each is half the
// width by half the height, halves rounded down, with the origin at the bottom-left corner; an
// odd last column (right) or row (top) belongs to no quarter.
#include <memory>

#include "engine/core/math.h"

namespace pimble {

class Texture;
struct Sprite;

constexpr int kSheetQuarters = 4;

// Pixel rectangle of quarter `index` (0..3, sheet order) of a width x height sheet.
Rect sheetQuarterRect(int width, int height, int index);
// The quarter as a sprite; none for no texture, an index outside 0..3 or a sheet too small to
// have quarters.
std::shared_ptr<Sprite> sheetQuarter(const std::shared_ptr<Texture>& sheet, int index);
// The whole picture as a sprite; none for no texture or an empty one.
std::shared_ptr<Sprite> wholePicture(const std::shared_ptr<Texture>& picture);

}  // namespace pimble
