// The paint surface on its sprite: where a stamp lands and which pixels it takes, what counts as
// visible, the starting count, and what stops the painting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "paint_scene.h"

namespace pimble::testing {
namespace {

TEST(Paint, OneStampClearsTheDiscUnderTheBrushInsideItsBox) {
  using Pixels = std::vector<std::pair<int, int>>;
  // Both ends are included. The outer loop runs over x because clearedPixels() sorts by x and then
  // y, and the vectors are compared in order.
  auto box = [](int x0, int x1, int y0, int y1) {
    Pixels out;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) out.emplace_back(x, y);
    return out;
  };
  struct Case {
    const char* what;
    int rectPaint;
    float r;
    Vec2 brush;  // world units from the surface's centre
    Pixels cleared;
  };
  // The centre of a 10 pixel side is 5, and the box reaches half its size, rounded down, to each
  // side without its last column. Size 5 gives 5 - 2 = 3 up to but not including 7; size 1 halves
  // to 0 and is empty. In the last case the centre is 0 and size 6 spans -3 to 2, of which only 0
  // to 2 exist.
  const Case cases[] = {
      {"no box at size 0", 0, 5, {}, {}},
      {"no box at size 1", 1, 5, {}, {}},
      {"a radius below 1 takes the centre only", 4, 0.999f, {}, {{5, 5}}},
      {"a radius of 0 takes the centre", 4, 0, {}, {{5, 5}}},
      {"a negative radius takes nothing", 4, -1, {}, {}},
      {"0.004 left of centre truncates to the centre", 4, 0, {-0.004f, 0}, {{5, 5}}},
      {"0.01 left is one pixel left", 4, 0, {-0.01f, 0}, {{4, 5}}},
      {"radius 1: the centre and its four neighbours", 4, 1, {}, {{4, 5}, {5, 4}, {5, 5}, {5, 6}, {6, 5}}},
      {"the box leaves out its last column and row", 5, 100, {}, box(3, 6, 3, 6)},
      {"pixels past the edge are skipped", 6, 100, {-0.05f, -0.05f}, box(0, 2, 0, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaintScene s;
    auto picture = filled(10, 10, kGrey);
    Object& brush = s.plain("Brush", {c.brush.x, c.brush.y, 0});
    Paint& paint = s.surface(picture, [&](Paint& p) {
      p.RectPaint = c.rectPaint;
      p.R = c.r;
    });
    paint.SetTargetBegin(&brush);
    // Set only once the brush is in place, so the single frame below makes the one stamp being
    // checked.
    paint.myType = PaintType::Clear;
    const uint64_t before = picture->version();
    s.frame();
    EXPECT_EQ(clearedPixels(*picture), c.cleared);
    // Sent on every stamp, whether a pixel changed or not.
    EXPECT_GT(picture->version(), before);
    EXPECT_EQ(picture->getPixel(5, 5).r, kGrey.r);  // clearing keeps the colour
  }
}

TEST(Paint, PixelsWithAChannelAtZeroNeverCount) {
  PaintScene s;
  // A 4 × 4 picture: the bottom half grey, the top half black or with no green.
  auto picture = filled(4, 4, kGrey);
  // Row 2 has three channels at 0 and row 3 only its green; one zero channel is enough for a pixel
  // not to count. That leaves the two grey rows, 2 × 4 = 8 pixels.
  for (int x = 0; x < 4; ++x) {
    picture->setPixel(x, 2, {0, 0, 0, 255});
    picture->setPixel(x, 3, {255, 0, 40, 255});
  }
  Object& brush = s.plain("Brush");
  Paint& paint = s.surface(picture, [](Paint& p) {
    p.RectPaint = 20;
    p.R = 20;
  });
  EXPECT_EQ(paint.CountPixels, 8);
  EXPECT_EQ(paint.CheckPixel(), 100);

  paint.SetTargetBegin(&brush);
  paint.myType = PaintType::Draw;
  // The target itself has no green, so painting it over the grey pixels lowers the visible count
  // from 8 to 0 although their alpha stays 255.
  paint.SetTargetTexture(filled(4, 4, {255, 0, 40, 255}));
  s.frame();
  EXPECT_EQ(picture->getPixel(0, 0), (Rgba{255, 0, 40, 255}));
  EXPECT_EQ(paint.CheckPixel(), 0) << "painted everywhere, visible nowhere";

  paint.SetTargetTexture(filled(4, 4, kGreen));
  s.frame();
  // The starting count stays the divisor: 16 × 100 / 8 = 200. Coverage is therefore not capped at
  // 100.
  EXPECT_EQ(paint.CheckPixel(), 200) << "16 visible of the 8 at the start";

  paint.SetTargetTexture(nullptr);
  // Makes one pixel differ from the earlier green target, so a stamp that still used that target
  // would be seen.
  picture->setPixel(0, 0, kGrey);
  s.frame();
  EXPECT_EQ(picture->getPixel(0, 0), kGrey) << "no target, no painting";
}

TEST(Paint, ClearAwakeStartsADrawTaskFromNothing) {
  PaintScene s;
  auto picture = filled(6, 5, kGrey);
  Paint& paint = s.surface(picture, [](Paint& p) { p.ClearAwake = true; });
  // Counted before the picture is cleared. A count taken afterwards would be 0 and leave the
  // coverage without a usable divisor.
  EXPECT_EQ(paint.CountPixels, 30);
  s.frame();
  EXPECT_EQ(paint.CheckPixel(), 0);
  EXPECT_EQ(picture->getPixel(3, 3), (Rgba{kGrey.r, kGrey.g, kGrey.b, 0}));
}

TEST(Paint, ASurfaceWithNothingVisibleGivesNotANumberThenInfinity) {
  PaintScene s;
  Object& brush = s.plain("Brush");
  Paint& paint = s.surface(filled(4, 4, {0, 0, 0, 255}), [](Paint& p) {
    // Half of 2 is 1, so the box holds columns and rows 1 and 2, and radius 0 leaves only the
    // centre (2, 2). One visible pixel over a starting count of 0 is enough to turn not-a-number
    // into infinity.
    p.RectPaint = 2;
    p.R = 0;
  });
  EXPECT_EQ(paint.CountPixels, 0);
  EXPECT_TRUE(std::isnan(paint.CheckPixel()));
  paint.SetTargetBegin(&brush);
  paint.SetTargetTexture(filled(4, 4, kGreen));
  paint.myType = PaintType::Draw;
  s.frame();
  EXPECT_EQ(paint.CheckPixel(), std::numeric_limits<float>::infinity());
}

TEST(Paint, WithNoBrushObjectTheFingerPaintsAndAPauseStopsIt) {
  PaintScene s;
  auto picture = filled(20, 20, kGrey);
  Paint& paint = s.surface(picture, [](Paint& p) {
    p.RectPaint = 2;
    p.R = 0;
  });
  paint.myType = PaintType::Clear;
  s.pause();
  // The finger goes down during the pause and stays down, so the first frame after resuming paints
  // without a new press.
  s.down({0.035f, -0.025f});
  s.run(0.2);
  EXPECT_TRUE(clearedPixels(*picture).empty());
  s.resume();
  s.frame();
  // 0.035 units is 3.5 pixels, cut to 3, and -0.025 is -2.5, cut to -2. From the centre 10 that
  // gives (13, 8).
  EXPECT_EQ(clearedPixels(*picture), (std::vector<std::pair<int, int>>{{13, 8}}));
  paint.myType = PaintType::Default;
  // Would be pixel (15, 15), a different one, so a stamp here would raise the count to 2.
  s.move({0.05f, 0.05f});
  EXPECT_EQ(clearedPixels(*picture).size(), 1u) << "Default rests";
}

TEST(Paint, TheSurfaceGivesItsPictureBackWhenItGoes) {
  PaintScene s;
  auto picture = filled(8, 8, kGrey);
  Paint& paint = s.surface(picture, [](Paint& p) { p.ClearAwake = true; });
  s.frame();
  ASSERT_EQ(paint.CheckPixel(), 0);
  // Empties the rectangle left by the clearing, so that one found after the surface is gone can
  // only come from giving the picture back.
  picture->takeDirtyRect();
  s.engine().destroy(s.face);
  s.frame();
  EXPECT_EQ(picture->pixels(), filled(8, 8, kGrey)->pixels());
  EXPECT_TRUE(picture->takeDirtyRect().has_value()) << "the renderer's copy is told";

  // A second surface on the same picture sees 64 visible pixels again. Had the cleared alpha been
  // left behind, its starting count would be 0.
  Paint& again = s.surface(picture);
  EXPECT_EQ(again.CountPixels, 64);
}

}  // namespace
}  // namespace pimble::testing
