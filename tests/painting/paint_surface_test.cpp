// The paint surface against the plain pixel-by-pixel surface: the same pixels and the same
// coverage after any run of stamps, clears and queries, and every changed pixel inside the
// rectangle handed to the renderer.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "painting/paint_surface.h"
#include "support/literal_paint.h"

namespace pimble::testing {
namespace {

// NaN never equals itself, so two NaNs are matched explicitly. Other values must agree in every
// bit, which also tells 0 from -0 and allows no rounding difference between the two surfaces.
bool sameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Each channel drops to 0 independently, and a pixel counts as visible only when none of its
// channels is 0. At 10 percent about 0.9^4 = 66 % of the pixels are visible, at 30 percent about
// 24 %, and at 100 percent none.
Texture randomTexture(std::mt19937& rng, int w, int h, int zeroChannelPercent) {
  Texture t(w, h);
  std::vector<Rgba> pixels(size_t(w) * h);
  std::uniform_int_distribution<int> percent(0, 99), value(1, 255);
  auto channel = [&] { return uint8_t(percent(rng) < zeroChannelPercent ? 0 : value(rng)); };
  for (Rgba& p : pixels) p = {channel(), channel(), channel(), channel()};
  t.setPixels(std::move(pixels));
  // Drops the rectangle left by filling the texture, so that later rectangles describe only
  // changes made by the test.
  t.takeDirtyRect();
  return t;
}

// What the renderer's copy would hold: it takes the dirty rectangle after each change.
void mirrorDirty(Texture& t, std::vector<Rgba>& copy) {
  // Taking the rectangle also resets it, and no value means that nothing changed. The copy must
  // have the texture's size, since it is indexed row by row with the texture's width.
  const auto dirty = t.takeDirtyRect();
  if (!dirty) return;
  for (int y = dirty->y; y < dirty->y + dirty->height; ++y)
    for (int x = dirty->x; x < dirty->x + dirty->width; ++x) copy[size_t(y) * t.width() + x] = t.getPixel(x, y);
}

struct RandomRun {
  int width, height;
  int zeroChannelPercent;  // how often a channel starts at 0
  unsigned seed;
};

TEST(PaintSurface, RandomStampsClearsAndQueriesMatchThePlainSurface) {
  const RandomRun runs[] = {
      {48, 40, 10, 1}, {31, 57, 30, 2}, {7, 5, 20, 3}, {64, 64, 2, 4}, {20, 20, 100, 5},  // nothing visible at first
  };
  // Radii at the edges of the rule: around 1, zero with either sign, negative, not a number,
  // infinite, and large enough for its square to overflow a float. The pick below uses indices 0
  // to 10 and must follow this list's length.
  const float specialRadii[] = {0.f, 0.5f, 0.999f, 1.f, 1.5f, -0.f, -1.f, std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1e30f};
  for (const RandomRun& run : runs) {
    SCOPED_TRACE(::testing::Message() << run.width << "x" << run.height << " seed " << run.seed);
    std::mt19937 rng(run.seed);
    Texture ours = randomTexture(rng, run.width, run.height, run.zeroChannelPercent);
    // A separate texture with equal pixels: the fast surface works on one and the literal one on
    // the other, so they can be compared after each step.
    Texture plain = ours;
    const Texture sameSize = randomTexture(rng, run.width, run.height, 15);
    // A target smaller than the surface, for example 25 × 14 against 48 × 40, so stamps also meet
    // pixels that have no counterpart at the same place in the target.
    const Texture smaller = randomTexture(rng, run.width / 2 + 1, run.height / 3 + 1, 15);
    const Texture opaque = randomTexture(rng, run.width, run.height, 0);
    // Starts as a full copy and from then on is updated only through dirty rectangles, so a change
    // left out of them stays visible as a difference.
    std::vector<Rgba> uploaded = ours.pixels();

    PaintSurface surface(ours);
    PaintSurface other(ours);  // a second surface on the same texture
    LiteralPaint literal(plain);
    ASSERT_EQ(surface.visiblePixels(), literal.countPixels());
    // The divisor of the coverage is fixed before the first stamp. Painting can therefore raise
    // the coverage above 100, and the run with nothing visible divides by 0.
    const int countPixels = literal.countPixels();

    std::uniform_int_distribution<int> op(0, 99), box(-3, 48), pick(0, 10), source(0, 4);
    std::uniform_real_distribution<float> radius(-1.5f, 26.f), offset(-0.5f, 0.5f);
    for (int n = 0; n < 1500; ++n) {
      // About one operation in five goes through the second surface. Each surface must notice
      // pixels the other one changed, or its visible count goes stale.
      PaintSurface& through = op(rng) < 80 ? surface : other;
      const int what = op(rng);
      if (what < 70) {
        const bool draw = op(rng) < 50;
        // Brush centres from offsets as the game makes them, reaching past every edge.
        const float ox = offset(rng) * (run.width + 40) / 100.f, oy = offset(rng) * (run.height + 40) / 100.f;
        // For a width of 48 the offset reaches ±0.44 units, or 44 pixels, so centres run from
        // about -20 to 68 while the columns are 0 to 47.
        const int64_t cx = LiteralPaint::centre(ox, run.width), cy = LiteralPaint::centre(oy, run.height);
        ASSERT_EQ(brushCentre(ox, run.width), cx);
        ASSERT_EQ(brushCentre(oy, run.height), cy);
        const int side = box(rng);
        const int choice = pick(rng);
        // Three of the eleven choices take a special radius, the rest an ordinary one from -1.5 to
        // 26.
        const float r = choice < 3 ? specialRadii[std::uniform_int_distribution<int>(0, 10)(rng)] : radius(rng);
        const Texture* targets[] = {&sameSize, &smaller, &opaque, nullptr, &ours};
        const int s = source(rng);
        const Texture* ourTarget = draw ? targets[s] : nullptr;
        // Target 4 is the surface painting from its own texture. The literal surface must then
        // read from its own copy, or the two runs would no longer be independent.
        const Texture* plainTarget = s == 4 ? &plain : ourTarget;
        through.stamp(draw ? BrushRule::Draw : BrushRule::Clear, cx, cy, side, r, ourTarget);
        literal.stamp(draw ? LiteralPaint::Rule::Draw : LiteralPaint::Rule::Clear, cx, cy, side, r, plainTarget);
      } else if (what < 75) {
        through.clearAll();
        literal.clearAll();
      } else {
        ASSERT_TRUE(sameFloat(coveragePercent(through.visiblePixels(), countPixels), literal.coverage())) << "op " << n;
      }
      // Compared after every operation, so that a failure names the first one that went wrong
      // rather than a later consequence.
      ASSERT_EQ(ours.pixels(), plain.pixels()) << "op " << n;
      mirrorDirty(ours, uploaded);
      ASSERT_EQ(uploaded, ours.pixels()) << "op " << n << ": a change outside the dirty rectangle";
    }
  }
}

TEST(PaintSurface, ACoverageOfNothingIsNotANumberAndOfSomethingInfinite) {
  EXPECT_TRUE(std::isnan(coveragePercent(0, 0)));
  EXPECT_EQ(coveragePercent(3, 0), std::numeric_limits<float>::infinity());
  // Exact equality matters: 990 of 1000 must reach the 99 % at which a Draw task ends, and a
  // result one rounding step lower would miss it.
  EXPECT_EQ(coveragePercent(990, 1000), 99.f);
}

TEST(PaintSurface, BrushCentresTruncateTowardTheMiddle) {
  struct Case {
    float offset;
    int size;
    int64_t centre;
  };
  // The offset becomes pixels and loses its fraction toward zero before half the size is added.
  // For -0.0199 and size 11, -1.99 becomes -1 and 5 - 1 = 4, where rounding would give 3. For
  // 0.019, 1.9 becomes 1 and the centre is 6.
  const Case cases[] = {
      {-0.004f, 10, 5}, {0.004f, 10, 5}, {-0.01f, 10, 4}, {0.019f, 11, 6}, {-0.0199f, 11, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(brushCentre(c.offset, c.size), c.centre) << c.offset;
}

}  // namespace
}  // namespace pimble::testing
