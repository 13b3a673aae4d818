/*
 * Makes sprites from downloaded textures, giving null when there is nothing to show.
 */
#include "ads/icon_sheet.h"

#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {

// For a 101 x 64 sheet the halves are 50 and 32: index 1 starts at (50, 32), index 2 at (0, 0).
Rect sheetQuarterRect(int width, int height, int index) {
  const int halfW = width / 2, halfH = height / 2;
  const bool right = index % 2 == 1;
  const bool top = index < 2;
  return Rect{right ? float(halfW) : 0.f, top ? float(halfH) : 0.f, float(halfW), float(halfH)};
}

std::shared_ptr<Sprite> sheetQuarter(const std::shared_ptr<Texture>& sheet, int index) {
  if (!sheet || index < 0 || index >= kSheetQuarters) return nullptr;
  // Below two pixels a half would round down to zero.
  if (sheet->width() < 2 || sheet->height() < 2) return nullptr;
  return Sprite::make(sheet, sheetQuarterRect(sheet->width(), sheet->height(), index));
}

std::shared_ptr<Sprite> wholePicture(const std::shared_ptr<Texture>& picture) {
  if (!picture || picture->width() < 1 || picture->height() < 1) return nullptr;
  return Sprite::make(picture);
}

}  // namespace pimble
