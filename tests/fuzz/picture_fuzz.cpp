// Pictures from the network: the PNG path downloads take, with its limits, then the picture as
// a whole and as the four quarters of an icon sheet.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "ads/icon_sheet.h"
#include "engine/media/png.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pimble;
  const PngLimits limits;
  std::optional<Texture> decoded = decodePng(std::span<const uint8_t>(data, size), limits);
  if (!decoded) return 0;
  if (decoded->width() <= 0 || decoded->height() <= 0 || decoded->width() > int(limits.maxSide) ||
      decoded->height() > int(limits.maxSide))
    std::abort();
  auto sheet = std::make_shared<Texture>(std::move(*decoded));
  wholePicture(sheet);
  for (int quarter = -1; quarter <= kSheetQuarters; ++quarter) {
    std::shared_ptr<Sprite> sprite = sheetQuarter(sheet, quarter);
    if (!sprite) continue;
    if (quarter < 0 || quarter >= kSheetQuarters) std::abort();
    const Rect r = sheetQuarterRect(sheet->width(), sheet->height(), quarter);
    if (r.x < 0 || r.y < 0 || r.x + r.w > float(sheet->width()) || r.y + r.h > float(sheet->height())) std::abort();
  }
  return 0;
}
