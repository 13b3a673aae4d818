// SVG pictures on screen at the screen's own density (SDL's software renderer, no display): a
// picture is drawn pixel for pixel as rasterised at that density, a texture the game wrote to
// shows its own pixels, and a change of density keeps drawing the old raster until the new one
// is up, then lets the old one go.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/sdl_renderer.h"
#include "device/sdl/svg_decoder.h"
#include "engine/render/sprite.h"
#include "sdl_test_support.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

using testing::SoftwareScreen;

// Two units square and opaque, with curves and a thin diagonal that show any softening.
constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <rect width="200" height="200" fill="#3366cc"/>
  <circle cx="100" cy="100" r="70" fill="#ff8800" stroke="#202020" stroke-width="3"/>
  <path d="M20 180 L180 20" stroke="#ffffff" stroke-width="1.5"/>
</svg>)";

// Lets a test hold the workers back until it says so.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = true;
  void set(bool o) {
    {
      std::lock_guard lock(mutex);
      open = o;
    }
    changed.notify_all();
  }
  void pass() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return open; });
  }
};

class ScreenRastersTest : public ::testing::Test {
 protected:
  void open(int width, int height, int64_t keptBytes = int64_t(256) << 20) {
    data.write("pic.svg", kPicture);
    screen = std::make_unique<SoftwareScreen>(width, height);
    ASSERT_TRUE(screen->ok()) << SDL_GetError();
    assets = std::make_shared<AssetLibrary>(data.path.string());
    auto origins = std::make_shared<SvgOrigins>();
    addSvgDecoder(*assets, origins);
    ScreenRasters::Options options;
    options.keptBytes = keptBytes;
    options.rasterise = [this](const std::string& file, float pixelsPerUnit) {
      gate.pass();
      std::string error;
      return decodeSvgFile(file, pixelsPerUnit, error);
    };
    auto r = std::make_unique<SdlRenderer>(*screen->renderer, false);
    r->useScreenRasters(std::make_unique<ScreenRasters>(*screen->renderer, false, origins, std::move(options)));
    renderer = r.get();
    EngineServices services;
    services.assets = assets;
    services.renderer = std::move(r);
    engine = std::make_unique<testing::TestEngine>(std::move(services));
    (*engine)->setScreenSize(width, height);
    Object& cam = (*engine)->createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    camera = &cam.addComponent<Camera>();
    painter = std::make_unique<FramePainter>(*renderer, nullptr);
    std::string error;
    Object& o = (*engine)->createObject("picture");
    sprite = &o.addComponent<SpriteRenderer>();
    sprite->sprite = assets->sprite("pic.svg", error);
    ASSERT_TRUE(sprite->sprite) << error;
  }
  void TearDown() override {
    gate.set(true);
    painter.reset();
    engine.reset();
  }
  ScreenRasters& rasters() { return *renderer->screenRasters(); }
  void paint() { painter->paint(**engine, screen->width(), screen->height(), nullptr); }
  void paintSettled() {
    paint();
    rasters().settle();
    paint();
  }
  // The largest channel difference between the screen and the top-left `side` × `side` of
  // `picture` drawn 1:1 with its top-left corner at (x0, y0).
  int differenceFrom(const Texture& picture, int side, int x0, int y0) const {
    int worst = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const Rgba want = picture.getPixel(x, picture.height() - 1 - y), got = screen->at(x0 + x, y0 + y);
        worst = std::max({worst, std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)});
      }
    return worst;
  }

  testing::TempDir data;
  Gate gate;
  std::unique_ptr<SoftwareScreen> screen;
  std::shared_ptr<AssetLibrary> assets;
  SdlRenderer* renderer = nullptr;
  std::unique_ptr<testing::TestEngine> engine;
  Camera* camera = nullptr;
  SpriteRenderer* sprite = nullptr;
  std::unique_ptr<FramePainter> painter;
};

struct ScreenCase {
  int width, height;
  int density;         // screen pixels per unit the picture is rasterised at
  int left, top;       // where the two-unit picture's corner lands
};

class AtEveryScreen : public ScreenRastersTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AtEveryScreen, APictureIsDrawnPixelForPixelAsRasterisedAtTheScreensDensity) {
  const ScreenCase c = GetParam();
  open(c.width, c.height);
  paintSettled();
  std::string error;
  const std::shared_ptr<Texture> expected = decodeSvgFile(data.file("pic.svg"), float(c.density), error);
  ASSERT_TRUE(expected) << error;
  // SDL_image may add a row and a column of next to nothing; the picture covers 2 units.
  ASSERT_GE(expected->width(), 2 * c.density);
  EXPECT_LE(differenceFrom(*expected, 2 * c.density, c.left, c.top), 2);
  // What the game reads is left as it was.
  EXPECT_EQ(sprite->sprite->texture->width(), 200);
  EXPECT_EQ(sprite->sprite->sizeInUnits().x, 2.f);
}

INSTANTIATE_TEST_SUITE_P(Screens, AtEveryScreen,
                         ::testing::Values(ScreenCase{600, 1000, 100, 200, 400},   // the art's own size
                                           ScreenCase{1080, 1800, 180, 360, 720},  // a phone
                                           ScreenCase{1440, 2400, 240, 480, 960},  // a 3x phone
                                           ScreenCase{1200, 1200, 120, 480, 480}   // bars at the sides
                                           ));

TEST_F(ScreenRastersTest, ATextureTheGameWroteToShowsItsOwnPixelsUntilItHoldsThePictureAgain) {
  open(1080, 1800);
  paintSettled();
  Texture& texture = *sprite->sprite->texture;
  const std::vector<Rgba> picture = texture.pixels();
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x) texture.setPixel(x, y, {0, 200, 0, 255});
  texture.apply();
  paintSettled();
  EXPECT_TRUE(testing::near(screen->at(540, 900), {0, 200, 0, 255})) << testing::describe(screen->at(540, 900));
  EXPECT_TRUE(testing::near(screen->at(362, 722), {0, 200, 0, 255})) << testing::describe(screen->at(362, 722));

  texture.setPixels(picture);
  texture.apply();
  paintSettled();
  std::string error;
  const std::shared_ptr<Texture> expected = decodeSvgFile(data.file("pic.svg"), 180, error);
  ASSERT_TRUE(expected) << error;
  EXPECT_LE(differenceFrom(*expected, 360, 360, 720), 2);
}

TEST_F(ScreenRastersTest, TheEnginesTextureStandsInUntilTheRasterIsUpAndItsCopyAndPixelsGoThen) {
  open(1080, 1800);
  gate.set(false);
  paint();
  EXPECT_EQ(renderer->cache().size(), 1u) << "the engine's texture is drawn meanwhile";
  EXPECT_TRUE(testing::near(screen->at(600, 960), {255, 136, 0, 255})) << testing::describe(screen->at(600, 960));
  gate.set(true);
  paintSettled();
  EXPECT_EQ(renderer->cache().size(), 0u) << "its copy on the renderer is let go";
  EXPECT_FALSE(sprite->sprite->texture->pixelsMade()) << "and so are its pixels";
  EXPECT_TRUE(testing::near(screen->at(600, 960), {255, 136, 0, 255})) << testing::describe(screen->at(600, 960));
}

TEST_F(ScreenRastersTest, ANewDensityDrawsTheOldRasterUntilItsOwnIsUpThenLetsTheOldOneGo) {
  open(1080, 1800);
  paintSettled();
  const int64_t at180 = int64_t(360) * 360 * 4;
  EXPECT_EQ(rasters().stats().bytes, at180);

  // Half the view: 360 pixels per unit, while the workers are held back.
  gate.set(false);
  camera->orthographicSize = 2.5f;
  paint();
  paint();
  EXPECT_EQ(rasters().density(), 360);
  // The 180 raster, scaled up, fills the picture's place: the circle's middle, the blue corner.
  EXPECT_TRUE(testing::near(screen->at(600, 960), {255, 136, 0, 255})) << testing::describe(screen->at(600, 960));
  EXPECT_TRUE(testing::near(screen->at(190, 550), {51, 102, 204, 255})) << testing::describe(screen->at(190, 550));
  EXPECT_EQ(rasters().stats().bytes, at180);

  gate.set(true);
  paintSettled();
  std::string error;
  const std::shared_ptr<Texture> expected = decodeSvgFile(data.file("pic.svg"), 360, error);
  ASSERT_TRUE(expected) << error;
  EXPECT_LE(differenceFrom(*expected, 720, 180, 540), 2);
  EXPECT_EQ(rasters().stats().bytes, int64_t(720) * 720 * 4);
}

TEST_F(ScreenRastersTest, RastersPastTheByteBudgetGoLeastRecentlyDrawnFirstButNeverWhileOnScreen) {
  const int64_t oneRaster = int64_t(360) * 360 * 4;
  open(1080, 1800, oneRaster + 1);
  data.write("other.svg", kPicture);
  std::string error;
  Object& o = (*engine)->createObject("other");
  auto& other = o.addComponent<SpriteRenderer>();
  other.sprite = assets->sprite("other.svg", error);
  ASSERT_TRUE(other.sprite) << error;
  // Both on screen: both kept, over the budget.
  paintSettled();
  EXPECT_EQ(rasters().stats().bytes, 2 * oneRaster);
  // One hidden: it goes, the one on screen stays and is still drawn 1:1.
  o.setActive(false);
  paint();
  EXPECT_EQ(rasters().stats().bytes, oneRaster);
  const std::shared_ptr<Texture> expected = decodeSvgFile(data.file("pic.svg"), 180, error);
  ASSERT_TRUE(expected) << error;
  EXPECT_LE(differenceFrom(*expected, 360, 360, 720), 2);
  // Shown again, it is rasterised again.
  sprite->object().setActive(false);
  o.setActive(true);
  paintSettled();
  EXPECT_EQ(rasters().stats().bytes, oneRaster);
  EXPECT_LE(differenceFrom(*expected, 360, 360, 720), 2);
}

}  // namespace
}  // namespace pimble
