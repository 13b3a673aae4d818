// The four-pixels-at-a-time blend of unturned sprites drawn at their own size gives the very
// bytes of the one-pixel-at-a-time blend, for every alpha, tint and run length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_raster.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

std::vector<Rgba> randomPixels(Random& random, size_t n) {
  // Alphas at and next to the ends come often: they are where shortcuts and rounding differ.
  static constexpr uint8_t kEdges[] = {0, 1, 127, 128, 254, 255};
  std::vector<Rgba> p(n);
  for (Rgba& c : p) {
    const auto byte = [&] { return uint8_t(random.range(0, 256)); };
    c = {byte(), byte(), byte(), random.range(0, 2) ? kEdges[random.range(0, 6)] : byte()};
  }
  return p;
}

TEST(SpanBlend, VectorPathGivesTheScalarPathsBytes) {
  const Color tints[] = {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {0.5f, 1, 0.25f, 0.7f}, {0, 0, 0, 0}, {1, 0.2f, 0.9f, 1}};
  Random random(12);
  for (const Color& tint : tints)
    for (int count : {0, 1, 3, 4, 5, 7, 8, 13, 600}) {
      SCOPED_TRACE("tint a " + std::to_string(tint.a) + ", " + std::to_string(count) + " pixels");
      const std::vector<Rgba> src = randomPixels(random, size_t(count));
      std::vector<Rgba> vector = randomPixels(random, size_t(count));
      std::vector<Rgba> scalar = vector;
      blendRun(vector.data(), src.data(), count, tint, true);
      blendRun(scalar.data(), src.data(), count, tint, false);
      EXPECT_EQ(vector, scalar);
    }
}

TEST(SpanBlend, AnUnturnedSpriteAtItsOwnSizeBlendsTexelForPixel) {
  Random random(5);
  constexpr int kW = 50, kH = 20, kTexW = 37, kTexH = 11;
  auto texture = std::make_shared<Texture>(kTexW, kTexH);
  texture->setPixels(randomPixels(random, size_t(kTexW) * kTexH));
  Sprite sprite;
  sprite.texture = texture;
  sprite.rect = {0, 0, float(kTexW), float(kTexH)};
  const Color tint{1, 0.9f, 0.8f, 0.6f};
  std::vector<Rgba> frame = randomPixels(random, size_t(kW) * kH);
  std::vector<Rgba> expected = frame;
  for (int y = 0; y < kTexH; ++y)  // texel (x, y) lands on pixel (x + 5, y + 4)
    blendRun(&expected[size_t(y + 4) * kW + 5], &texture->pixels()[size_t(y) * kTexW], kTexW, tint, false);
  const DirtyRect drawn = rasterSprite(frame, kW, kH, Affine2{1, 0, 0, 1, 5, 4}, sprite, tint);
  EXPECT_EQ(frame, expected);
  EXPECT_EQ(drawn, (DirtyRect{5, 4, kTexW, kTexH}));
}

}  // namespace
}  // namespace pimble
