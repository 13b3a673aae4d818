// SVG pictures: size from the picture at 100 pixels per unit, scaled to the density asked for,
// rows bottom first, clear errors for bad files, cached by the library and rasterised there
// only when first needed.
#include <gtest/gtest.h>

#include "engine/assets/asset_library.h"
#include "device/sdl/svg_decoder.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

// Red on the left half, blue on the right, the top quarter yellow.
const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect x="0" y="0" width="100" height="100" fill="#FF0000"/>
  <rect x="100" y="0" width="100" height="100" fill="#0000FF"/>
  <rect x="0" y="0" width="200" height="25" fill="#FFFF00"/>
</svg>)";

// Each test gets a temporary folder of its own, gone when the fixture is destroyed, so the
// pictures one test writes are never seen by another.
class SvgDecoding : public ::testing::Test {
 protected:
  testing::TempDir dir;
  // Writes the text over the same p.svg on each call and decodes that file, so a test can go
  // through many pictures in one folder. A null result means failure, with the reason left in
  // error.
  std::shared_ptr<Texture> decode(const std::string& text, float ppu, std::string& error) {
    dir.write("p.svg", text);
    return decodeSvgFile(dir.file("p.svg"), ppu, error);
  }
};

TEST_F(SvgDecoding, IsDrawnAtItsOwnSizeScaledToTheDensityAskedFor) {
  struct Case {
    float pixelsPerUnit;
    int width, height;
  };
  // Each size is the picture's 200 x 100 times the density over 100: at 33 that is 200 * 33 / 100
  // = 66 by 33.
  for (const Case c : {Case{100, 200, 100}, Case{200, 400, 200}, Case{50, 100, 50}, Case{33, 66, 33}}) {
    std::string error;
    const auto t = decode(kPicture, c.pixelsPerUnit, error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->width(), c.width) << c.pixelsPerUnit;
    EXPECT_EQ(t->height(), c.height) << c.pixelsPerUnit;
    const int w = t->width(), h = t->height();
    // Row 0 is the bottom, so a quarter of the way up lies well below the yellow band, which takes
    // the top quarter only.
    EXPECT_EQ(t->getPixel(w / 4, h / 4), (Rgba{255, 0, 0, 255}));       // bottom left
    EXPECT_EQ(t->getPixel(3 * w / 4, h / 4), (Rgba{0, 0, 255, 255}));   // bottom right
    // With rows the wrong way round this would read red. At the smallest size, 33 rows, it is row
    // 31, still inside the 8 or so yellow rows.
    EXPECT_EQ(t->getPixel(w / 4, h - 2), (Rgba{255, 255, 0, 255}));     // the top row is last
    EXPECT_FALSE(t->takeDirtyRect()) << "nothing pending: uploaded whole when first drawn";
  }
}

TEST_F(SvgDecoding, SizeComesFromWidthAndHeightOrElseTheViewBox) {
  struct Case {
    const char* root;
    int width, height;
  };
  // At 100 pixels per unit one SVG pixel becomes one texel, so the numbers compare directly.
  // Percentages give no size of their own and leave it to the viewBox, whose numbers may be parted
  // by commas; an inch is 96 pixels, so 0.5in gives 48.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 150">)", 300, 150},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120px" height="80px">)", 120, 80},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="50%" height="50%" viewBox="0,0,64,32">)", 64, 32},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="0.5in" viewBox="0 0 10 5">)", 96, 48},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto t = decode(std::string(c.root) + R"(<rect width="10" height="10" fill="#00FF00"/></svg>)", 100, error);
    ASSERT_TRUE(t) << c.root << ": " << error;
    EXPECT_EQ(t->width(), c.width) << c.root;
    EXPECT_EQ(t->height(), c.height) << c.root;
  }
}

TEST_F(SvgDecoding, BadPicturesFailWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"not xml at all <", "not readable as SVG"},
      {"<html><body/></html>", "no <svg> root"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)", "no size"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="10"/>)", "over the limit"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 -5 10"/>)", "no size"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="nan" height="inf"/>)", "no size"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a reason left by an earlier picture cannot satisfy the search below.
    std::string error;
    EXPECT_FALSE(decode(c.text, 100, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(decodeSvgFile(dir.file("missing.svg"), 100, error));
  // The picture itself is good here; a density of zero or less is refused on its own account.
  EXPECT_FALSE(decode(kPicture, 0, error));
  EXPECT_FALSE(decode(kPicture, -1, error));
}

// A picture made later is measured at once and rasterised when first read, to the same size
// and pixels as one decoded at once, also where rounding the size is close.
TEST_F(SvgDecoding, APictureMadeLaterIsTheSameAsOneDecodedAtOnce) {
  // Fractional sizes put the rounding to the test: 600.5 at density 180 comes to 1080.9 pixels,
  // and 333.3 to 599.94. Measuring and rasterising have to round these alike.
  const char* roots[] = {
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="600.5" height="999.7">)",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="7mm">)",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 333.3 77.7">)",
  };
  for (const char* root : roots)
    for (const float ppu : {100.f, 180.f, 37.f}) {
      dir.write("p.svg", std::string(root) + R"(<rect width="40" height="30" fill="#00FF00"/></svg>)");
      std::string error;
      const auto now = decodeSvgFile(dir.file("p.svg"), ppu, error);
      ASSERT_TRUE(now) << root << " at " << ppu << ": " << error;
      const auto later = svgPictureLater(dir.file("p.svg"), ppu, error);
      ASSERT_TRUE(later) << error;
      // Has to come before pixels() below, the read that rasterises the picture.
      EXPECT_FALSE(later->pixelsMade());
      EXPECT_EQ(later->width(), now->width()) << root << " at " << ppu;
      EXPECT_EQ(later->height(), now->height()) << root << " at " << ppu;
      // Compared within the same round, while p.svg still holds this picture.
      EXPECT_EQ(later->pixels(), now->pixels()) << root << " at " << ppu;
    }
  std::string error;
  dir.write("p.svg", "<svg");
  EXPECT_FALSE(svgPictureLater(dir.file("p.svg"), 100, error)) << "a broken file fails at load";
  EXPECT_NE(error.find("not readable"), std::string::npos) << error;
}

TEST_F(SvgDecoding, TheLibraryDecodesSvgSpritesOnceAndSharesThem) {
  dir.write("art/duck.svg", kPicture);
  AssetLibrary assets(dir.path.string());
  std::string error;
  EXPECT_FALSE(assets.sprite("art/duck.svg", error)) << "no decoder registered yet";
  addSvgDecoder(assets);
  // Drops the message of the refused lookup. The same path then succeeds, so a failure before the
  // decoder is registered does not stick.
  error.clear();
  const auto a = assets.sprite("art/duck.svg", error);
  ASSERT_TRUE(a) << error;
  // 200 x 100 pixels at 100 per unit.
  EXPECT_EQ(a->sizeInUnits(), (Vec2{2, 1}));
  const auto b = assets.sprite(nlohmann::json{{"texture", "art/duck.svg"}, {"rect", {0, 0, 100, 100}}}, error);
  ASSERT_TRUE(b) << error;
  // Compares the pointers, not the pixels: a sprite cut from a part of the picture uses the very
  // same texture.
  EXPECT_EQ(a->texture, b->texture) << "one picture, decoded once";
  EXPECT_FALSE(a->texture->pixelsMade()) << "rasterised only when something needs its pixels";
  // Row 99 is the top one of 100, hence yellow; this read is also what makes the pixels, so it
  // follows the check above.
  EXPECT_EQ(a->texture->getPixel(10, 99), (Rgba{255, 255, 0, 255}));
  dir.write("art/broken.svg", "<svg");
  EXPECT_FALSE(assets.sprite("art/broken.svg", error));
  EXPECT_NE(error.find("art/broken.svg"), std::string::npos) << error;
}

}  // namespace
}  // namespace pimble
