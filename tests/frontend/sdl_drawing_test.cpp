// Drawing through the SDL renderer (SDL's software renderer, no display): what goes on top,
// where the frame sits in windows of other shapes, how screen pixels map back to the world,
// colour and placement against the engine's own software renderer, texture edits, and camera
// render targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/screen_anchor.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/sdl_renderer.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite.h"
#include "sdl_test_support.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

using testing::SoftwareScreen;
using testing::solidTexture;

// Draws small scenes through FramePainter and SdlRenderer onto an off-screen SoftwareScreen and
// reads the pixels back. open() builds the screen, engine and camera for one window size; a test
// then adds sprites, calls paint() and checks single pixels, or compares the whole picture with
// what SoftwareRenderer makes of the same scene. Texture pixels reach the screen through the
// renderer's cache, whose counters show how much was uploaded. A test that opens several screens
// in a loop calls TearDown() after each, so that the engine's textures go before the screen they
// were drawn on.
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
constexpr Color kSky{0.74f, 0.9f, 1.f, 1.f};
// kSky in bytes, rounded to nearest: 0.74 * 255 = 188.7 becomes 189.
constexpr Rgba kSkyBytes{189, 230, 255, 255};

class SdlDrawing : public ::testing::Test {
 protected:
  // The screen comes first so its renderer outlives the engine's textures.
  void open(int width, int height) {
    screen = std::make_unique<SoftwareScreen>(width, height);
    ASSERT_TRUE(screen->ok()) << SDL_GetError();
    EngineServices services;
    auto r = std::make_unique<SdlRenderer>(*screen->renderer, false);
    // The engine takes ownership through services, so this plain pointer is valid only until
    // engine.reset().
    renderer = r.get();
    services.renderer = std::move(r);
    engine = std::make_unique<testing::TestEngine>(std::move(services));
    (*engine)->setScreenSize(width, height);
    Object& cam = (*engine)->createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    // Keeps its default view of 6 by 10 units, x from -3 to 3 and y from -5 to 5. In a 600 by 1000
    // window that makes one unit 100 pixels, which the fixed pixel positions in the tests rely on.
    camera = &cam.addComponent<Camera>();
    camera->backgroundColor = kSky;
    painter = std::make_unique<FramePainter>(*renderer, nullptr);
  }
  // The painter goes first because it refers to the renderer that the engine owns. Loops call this
  // by hand and the test framework calls it once more at the end, which is harmless: resetting an
  // empty pointer does nothing.
  void TearDown() override {
    painter.reset();
    engine.reset();
  }

  // The returned component belongs to the engine, so the reference must not be used after
  // TearDown().
  SpriteRenderer& addSprite(const std::string& name, std::shared_ptr<Texture> texture, Vec3 at,
                            const std::string& layer = "Default", int order = 0) {
    Object& o = (*engine)->createObject(name);
    o.setLocalPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    // A sprite made this way has 100 texture pixels to the unit, so a 100 by 100 texture covers
    // one unit.
    r.sprite = Sprite::make(std::move(texture));
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
  }
  Rect paint() { return painter->paint(**engine, screen->width(), screen->height(), nullptr); }

  std::unique_ptr<SoftwareScreen> screen;
  SdlRenderer* renderer = nullptr;
  std::unique_ptr<testing::TestEngine> engine;
  Camera* camera = nullptr;
  std::unique_ptr<FramePainter> painter;
};

struct SortCase {
  const char* layerA;
  int orderA;
  const char* layerB;  // B is made after A
  int orderB;
  bool bOnTop;
};

TEST_F(SdlDrawing, SortingLayerThenOrderThenSceneOrderDecidesWhatIsOnTop) {
  // The layer decides first: Particle at -5 still covers Tools at 100. Within a layer the higher
  // order wins, and on a tie the object made later. The last case expects an unknown layer name
  // with order 1 to cover Default with order 0.
  const SortCase cases[] = {
      {"Default", 0, "Default", 1, true},      {"Default", 5, "Background", 9, false},
      {"UI", 0, "Character", 10, false},       {"Default", 0, "Default", 0, true},
      {"Particle", -5, "Tools", 100, false},   {"Background", 3, "Default", -3, true},
      {"Default", 2, "Default", -1, false},    {"NoSuchLayer", 1, "Default", 0, false},
  };
  for (const SortCase& c : cases) {
    open(600, 1000);
    addSprite("A", solidTexture(100, 100, kRed), {0, 0}, c.layerA, c.orderA);
    addSprite("B", solidTexture(100, 100, kBlue), {0, 0}, c.layerB, c.orderB);
    paint();
    // Both sprites are centred on the world's origin, so the middle pixel shows whichever was
    // drawn last.
    EXPECT_EQ(screen->at(300, 500), c.bOnTop ? kBlue : kRed)
        << c.layerA << " " << c.orderA << " against " << c.layerB << " " << c.orderB;
    // The next open() replaces the screen before the engine, so the old engine's textures have to
    // be gone by then.
    TearDown();
  }
}

struct Shape {
  int width, height;
};

TEST_F(SdlDrawing, FrameIsCentredAndScreenPointsMapBackToTheWorldAtEveryWindowShape) {
  const Shape shapes[] = {{600, 1000}, {1200, 1000}, {600, 1400}, {333, 777}, {1000, 600}, {601, 999}, {1440, 2560}};
  const Vec3 markerAt{1.5f, -2.5f, 0};
  for (const Shape s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    open(s.width, s.height);
    addSprite("marker", solidTexture(30, 30, kGreen), markerAt);
    const Rect vp = paint();
    EXPECT_EQ(vp, camera->viewport(s.width, s.height));
    EXPECT_NEAR(vp.w / vp.h, 0.6f, 0.002f);

    // Inside the frame the scene's background, and beyond its edges too: no bars, whatever
    // the screen's shape.
    const int midX = int(vp.x + vp.w / 2), midY = int(vp.y + vp.h / 2);
    EXPECT_TRUE(testing::near(screen->at(int(vp.x) + 2, midY), kSkyBytes));
    EXPECT_TRUE(testing::near(screen->at(midX, int(vp.y) + 2), kSkyBytes));
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{s.width - 1, s.height - 1}, std::pair{0, midY}, std::pair{midX, 0}})
      EXPECT_TRUE(testing::near(screen->at(x, y), kSkyBytes)) << x << "," << y;

    // The marker is drawn where the camera says the world point is, and that screen point
    // goes back to the world point.
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        if (screen->at(x, y) == kGreen) sumX += x + 0.5, sumY += y + 0.5, ++count;
    ASSERT_GT(count, 0);
    const Vec2 centre{float(sumX / count), float(sumY / count)};
    const Vec2 expected = camera->worldToScreen(markerAt);
    const float pixel = vp.w / 6;  // pixels per unit
    EXPECT_NEAR(centre.x, expected.x, 1.0f);
    EXPECT_NEAR(centre.y, expected.y, 1.0f);
    EXPECT_NEAR(count, 0.3f * pixel * 0.3f * pixel, 0.3f * pixel * 4 + 4);
    const Vec3 back = camera->screenToWorld(centre);
    EXPECT_NEAR(back.x, markerAt.x, 1.5f / pixel);
    EXPECT_NEAR(back.y, markerAt.y, 1.5f / pixel);
    // The frame's corners are the corners of the camera's view.
    const Vec3 topLeft = camera->screenToWorld({vp.x, vp.y});
    const Vec3 bottomRight = camera->screenToWorld({vp.x + vp.w, vp.y + vp.h});
    EXPECT_NEAR(topLeft.x, -3, 1e-3);
    EXPECT_NEAR(topLeft.y, 5, 1e-3);
    EXPECT_NEAR(bottomRight.x, 3, 1e-3);
    EXPECT_NEAR(bottomRight.y, -5, 1e-3);
    TearDown();
  }
}

TEST_F(SdlDrawing, SceneryRunsPastTheFrameAndAllElseStaysInsideIt) {
  struct Case {
    const char* what;
    const char* layer;
    bool scenery;
    bool beyond;  // drawn past the frame's sides
  };
  // 10 units across a 6 unit frame, not reaching past its top or bottom, so not a backdrop.
  for (const Case c : {Case{"a tool waiting beside the frame", "Tools", false, false},
                       Case{"a prop on the back layer", "Background", false, false},
                       Case{"a tub's front", "Character", true, true}}) {
    SCOPED_TRACE(c.what);
    open(1200, 1000);
    addSprite("wide", solidTexture(1000, 100, kRed), {0, 0}, c.layer).scenery = c.scenery;
    const Rect vp = paint();
    EXPECT_EQ(screen->at(600, 500), kRed);
    EXPECT_EQ(screen->at(int(vp.x) - 3, 500) == kRed, c.beyond);
    EXPECT_EQ(screen->at(int(vp.x + vp.w) + 2, 500) == kRed, c.beyond);
    EXPECT_NE(screen->at(int(vp.x) - 250, 500), kRed) << "past the picture's own end";
    TearDown();
  }
}

TEST_F(SdlDrawing, AShadeOverTheWholeFrameDarkensTheWholeScreen) {
  for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    open(width, height);
    addSprite("shade", solidTexture(100, 100, kBlue), {0, 0}, "UI").object().setLocalScale({20, 28, 1});
    paint();
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{width - 3, height - 3}, std::pair{width / 2, height / 2}})
      EXPECT_EQ(screen->at(x, y), kBlue) << x << "," << y;
    TearDown();
  }
}

// Four differently coloured quadrants, so a wrong turn or mirror shows.
std::shared_ptr<Texture> quadrants(int size) {
  auto t = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Texture rows count from the bottom up, so the larger y values are the top half.
      const bool right = x >= size / 2, top = y >= size / 2;
      t->setPixel(x, y, top ? (right ? Rgba{255, 220, 0, 255} : Rgba{255, 0, 0, 255})
                            : (right ? Rgba{0, 160, 255, 255} : Rgba{0, 200, 0, 255}));
    }
  // Takes away the changed rectangle the setPixel calls left behind, so the texture enters the
  // scene with no edit pending.
  t->takeDirtyRect();
  return t;
}

// Red grows to the right and green upwards, so every texel tells where it came from: a mirror,
// a repeat or a wrong stretch shows.
std::shared_ptr<Texture> ramps(int width, int height) {
  auto t = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t->setPixel(x, y, Rgba{uint8_t(x * 255 / (width - 1)), uint8_t(y * 255 / (height - 1)), 90, 255});
  t->takeDirtyRect();
  return t;
}

TEST_F(SdlDrawing, TheBackdropsArtFillsTheScreenAndOnlyItsEdgeIsStretchedBeyondIt) {
  struct Shape {
    int width, height;
  };
  // A backdrop of 7.5 x 14 units around the 6 x 10 frame (flipped, which the stretch follows),
  // and a frame-sized picture on the back layer, which stays inside the frame.
  for (const Shape s : {Shape{600, 1000}, Shape{1080, 2400}, Shape{768, 1024}, Shape{1920, 1080}, Shape{1080, 2700}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    open(s.width, s.height);
    addSprite("backdrop", ramps(750, 1400), {0, 0}, "Background").flipX = true;
    addSprite("path", solidTexture(600, 1000, Rgba{255, 255, 255, 60}), {0, 0}, "Background", 1);
    const Rect vp = paint();
    const float unit = vp.h / 10;
    const float left = vp.x + vp.w / 2 - 3.75f * unit, right = vp.x + vp.w / 2 + 3.75f * unit;
    const float top = vp.y + vp.h / 2 - 7 * unit, bottom = vp.y + vp.h / 2 + 7 * unit;
    auto expected = [&](float x, float y) {
      // Flipped: red falls to the right. Past the picture's edge, its edge texel.
      const float u = std::clamp((right - x) / (right - left), 0.f, 1.f);
      const float v = std::clamp((bottom - y) / (bottom - top), 0.f, 1.f);
      return Rgba{uint8_t(u * 255), uint8_t(v * 255), 90, 255};
    };
    for (int y = 3; y < s.height; y += 37)
      for (int x = 3; x < s.width; x += 37) {
        const bool inFrame = x >= vp.x && x < vp.x + vp.w && y >= vp.y && y < vp.y + vp.h;
        Rgba want = expected(float(x) + 0.5f, float(y) + 0.5f);
        if (inFrame)  // under the faint white path
          for (uint8_t* c : {&want.r, &want.g, &want.b}) *c = uint8_t(*c + (255 - *c) * 60 / 255);
        ASSERT_TRUE(testing::near(screen->at(x, y), want, 6)) << x << "," << y;
      }
    TearDown();
  }
}

TEST_F(SdlDrawing, AnchoredControlsKeepToTheScreensEdgeAndAreDrawnThere) {
  struct Shape {
    int width, height;
    float band;  // units the screen shows above (and below) the frame, as far as anchors reach
  };
  const Shape shapes[] = {{600, 1000, 0}, {1080, 2400, 300.f / 180}, {1080, 3000, 2}, {1920, 1080, 0}, {768, 1024, 0}};
  open(600, 1000);
  SpriteRenderer& home = addSprite("home", solidTexture(60, 60, kRed), {-2.2f, 4.5f}, "UI");
  home.object().addComponent<ScreenAnchor>().edge = "top";
  SpriteRenderer& next = addSprite("next", solidTexture(60, 60, kBlue), {2, -4.5f}, "UI");
  next.object().addComponent<ScreenAnchor>().edge = "bottom";
  Object& odd = (*engine)->createObject("odd");
  odd.setLocalPosition({0, 1, 0});
  odd.addComponent<ScreenAnchor>().edge = "left";
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    (*engine)->setScreenSize(s.width, s.height);
    engine->run(1.f / 60);
    EXPECT_NEAR(home.object().position().y, 4.5f + s.band, 1e-4);
    EXPECT_NEAR(next.object().position().y, -4.5f - s.band, 1e-4);
    EXPECT_EQ(odd.position().y, 1) << "an edge it does not know moves nothing";
  }
  EXPECT_EQ((*engine)->journal().log.size(), 1u) << "and is named once";

  TearDown();
  open(1080, 2400);
  SpriteRenderer& shown = addSprite("home", solidTexture(60, 60, kRed), {-2.2f, 4.5f}, "UI");
  shown.object().addComponent<ScreenAnchor>().edge = "top";
  engine->run(1.f / 60);
  paint();
  const Vec2 at = camera->worldToScreen(shown.object().position());
  ASSERT_LT(at.y, camera->viewport(1080, 2400).y) << "above the frame";
  EXPECT_EQ(screen->at(int(at.x), int(at.y)), kRed) << "and drawn there";
}

TEST_F(SdlDrawing, TurnsScalesMirrorsTintsAndTransparencyMatchTheEnginesSoftwareRenderer) {
  open(600, 1000);
  const auto picture = quadrants(80);
  struct Placement {
    Vec3 at;
    float degrees;
    Vec2 scale;
    bool flipX, flipY;
    Color color;
  };
  // Mixes negative turns and turns past 180 degrees with uneven and negative scales, flips and
  // see-through tints, since an error in the order of these steps may show only when they are
  // combined.
  const Placement placements[] = {
      {{-1.5f, 3}, 0, {1, 1}, false, false, {1, 1, 1, 1}},       {{1.5f, 3}, 30, {1, 1}, false, false, {1, 1, 1, 1}},
      {{-1.5f, 1}, 0, {1.5f, 0.7f}, true, false, {1, 1, 1, 1}},  {{1.5f, 1}, -120, {1, 1}, false, true, {1, 1, 1, 1}},
      {{-1.5f, -1}, 90, {1, 2}, true, true, {1, 0.5f, 0.5f, 1}}, {{1.5f, -1}, 0, {-1, 1}, false, false, {1, 1, 1, 0.5f}},
      {{0, -3}, 200, {2, 1}, false, false, {0.5f, 1, 1, 0.75f}},
  };
  int i = 0;
  for (const Placement& p : placements) {
    SpriteRenderer& r = addSprite(std::string("s") + std::to_string(i), picture, p.at, "Default", i);
    r.object().setLocalRotation(p.degrees);
    r.object().setLocalScale({p.scale.x, p.scale.y, 1});
    r.flipX = p.flipX, r.flipY = p.flipY, r.color = p.color;
    ++i;
  }
  paint();
  Texture reference(600, 1000);
  SoftwareRenderer().renderCamera(**engine, *camera, reference);

  int differing = 0, covered = 0;
  for (int y = 0; y < 1000; ++y)
    for (int x = 0; x < 600; ++x) {
      // The reference texture counts rows from the bottom and the screen from the top, hence 999 -
      // y.
      const Rgba want = reference.getPixel(x, 999 - y), got = screen->at(x, y);
      if (want != kSkyBytes) ++covered;
      if (!testing::near(want, got, 6)) ++differing;
    }
  // Keeps an empty reference from passing as a match. The seven sprites cover about 57,900 pixels
  // between them, so 30,000 is well below what a proper drawing gives.
  ASSERT_GT(covered, 30000);
  // Only edge pixels may round differently.
  EXPECT_LT(differing, covered / 25) << differing << " of " << covered << " pixels differ";

  // Tint and transparency exactly: the tinted quadrant and the see-through one over the sky.
  const Vec2 tinted = camera->worldToScreen({-1.5f + 0.2f, -1 + 0.4f, 0});
  const Rgba tintedPixel = screen->at(int(tinted.x), int(tinted.y));
  EXPECT_EQ(tintedPixel, reference.getPixel(int(tinted.x), 999 - int(tinted.y))) << testing::describe(tintedPixel);
  const Vec2 seeThrough = camera->worldToScreen({1.5f + 0.2f, -1 + 0.2f, 0});
  const Rgba halfPixel = screen->at(int(seeThrough.x), int(seeThrough.y));
  // Blending at half strength may round differently in the two renderers, so 2 steps are allowed
  // where the opaque pixel above must be equal.
  EXPECT_TRUE(testing::near(halfPixel, reference.getPixel(int(seeThrough.x), 999 - int(seeThrough.y)), 2))
      << testing::describe(halfPixel);
}

// The largest single block SDL asks for while `draw` runs.
size_t largestSdlAllocation(const std::function<void()>& draw) {
  static SDL_malloc_func realMalloc;
  static SDL_calloc_func realCalloc;
  static SDL_realloc_func realRealloc;
  static SDL_free_func realFree;
  static size_t largest;
  SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
  largest = 0;
  // Every block still goes to SDL's own functions, so blocks from before are freed as ever.
  SDL_SetMemoryFunctions([](size_t n) { return largest = std::max(largest, n), realMalloc(n); },
                         [](size_t n, size_t size) { return largest = std::max(largest, n * size), realCalloc(n, size); },
                         [](void* p, size_t n) { return largest = std::max(largest, n), realRealloc(p, n); },
                         [](void* p) { realFree(p); });
  draw();
  SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree);
  return largest;
}

TEST_F(SdlDrawing, AHugeScaledSpriteIsDrawnAsFarAsItShowsWithoutAScreenOfItsOwnSize) {
  open(600, 1000);
  // A shade scaled far past the screen (its texels blocks of 14 x 28 pixels, every one its own
  // colour, mirrored), and a picture mirrored and cut by two edges at once.
  SpriteRenderer& s = addSprite("shade", ramps(50, 40), {0, 0}, "Default", 0);
  s.object().setLocalScale({14, 28, 1});
  s.color = {0.5f, 1, 1, 0.5f};
  s.flipX = true;
  SpriteRenderer& q = addSprite("corner", quadrants(40), {2.9f, 4.6f}, "Default", 1);
  q.object().setLocalScale({-3.3f, 5.1f, 1});
  size_t largest = largestSdlAllocation([&] { paint(); });
  EXPECT_LT(largest, size_t(600) * 1000 * 4) << "no surface larger than the screen";
  // The shade is filled in from its own texels, with no copy of it on the renderer.
  EXPECT_EQ(renderer->cache().stats().created, 1);

  Texture reference(600, 1000);
  SoftwareRenderer().renderCamera(**engine, *camera, reference);
  int differing = 0;
  for (int y = 0; y < 1000; ++y)
    for (int x = 0; x < 600; ++x)
      if (!testing::near(reference.getPixel(x, 999 - y), screen->at(x, y), 6)) ++differing;
  // The quadrants' inner edges may round a pixel apart.
  EXPECT_LT(differing, 1500) << differing << " pixels differ";
}

TEST_F(SdlDrawing, ATextureEditShowsInTheNextFrameAndOnlyTheChangedRectangleIsUploaded) {
  open(600, 1000);
  auto canvas = solidTexture(100, 100, kRed);
  addSprite("canvas", canvas, {0, 0});
  paint();
  ASSERT_EQ(screen->at(300, 500), kRed);
  // Taken after the first paint, so later differences leave out the full upload a new texture
  // needs.
  const auto before = renderer->cache().stats();
  EXPECT_EQ(before.fullUploads, 1);

  // Painted but not applied: the renderer keeps what it has.
  for (int y = 45; y < 55; ++y)
    for (int x = 40; x < 60; ++x) canvas->setPixel(x, y, kGreen);
  paint();
  EXPECT_EQ(screen->at(300, 500), kRed);

  canvas->apply();
  paint();
  // The canvas covers rows 450 to 549 on screen and the green block rows 495 to 504, so row 500
  // must change while row 520 stays red.
  EXPECT_EQ(screen->at(300, 500), kGreen);
  EXPECT_EQ(screen->at(300, 520), kRed);  // outside the painted block
  const auto after = renderer->cache().stats();
  EXPECT_EQ(after.fullUploads, 1);
  EXPECT_EQ(after.partialUploads, 1);
  // Only the 20 by 10 block counts: 200 pixels instead of the canvas's 10,000.
  EXPECT_EQ(after.pixelsUploaded - before.pixelsUploaded, 20 * 10);

  // Nothing changed, nothing uploaded.
  paint();
  EXPECT_EQ(renderer->cache().stats().pixelsUploaded, after.pixelsUploaded);
}

TEST_F(SdlDrawing, ACopyGoesWhenItsTextureGoes) {
  open(600, 1000);
  SpriteRenderer& r = addSprite("temporary", solidTexture(50, 50, kRed), {0, 0});
  paint();
  EXPECT_EQ(renderer->cache().size(), 1u);
  r.sprite.reset();
  paint();
  EXPECT_EQ(renderer->cache().size(), 0u);

  // A texture that lives on, kept by whoever loaded it, but that nothing draws any more.
  auto kept = solidTexture(50, 50, kBlue);
  SpriteRenderer& shown = addSprite("kept", kept, {0, 0});
  paint();
  shown.object().setActive(false);
  for (uint64_t i = 0; i < SdlTextureCache::kIdleFrames; ++i) paint();
  EXPECT_EQ(renderer->cache().size(), 1u) << "kept a while";
  paint();
  EXPECT_EQ(renderer->cache().size(), 0u) << "then given back";
  shown.object().setActive(true);
  paint();
  EXPECT_EQ(screen->at(300, 500), kBlue) << "and drawn again when it shows again";
}

TEST_F(SdlDrawing, CameraRenderTargetsGetThePictureAndShowItInTheNextFrame) {
  open(600, 1000);
  // A white texture takes on exactly the sprite's colour, so the subject can be recoloured later
  // without touching its pixels.
  addSprite("subject", solidTexture(200, 200, {255, 255, 255, 255}), {0, 0}).color = {1, 0, 0, 1};
  Object& photoCam = (*engine)->createObject("Photo Camera");
  Camera& photo = photoCam.addComponent<Camera>();
  photo.backgroundColor = {0, 0, 1, 1};
  // The same 3:5 shape as the view, at 10 pixels per unit. The 2 unit subject fills rows 40 to 59,
  // so row 58 is red and row 62 is background.
  photo.targetTexture = std::make_shared<Texture>(60, 100);
  const uint64_t version = photo.targetTexture->version();
  photo.render();
  EXPECT_GT(photo.targetTexture->version(), version);
  EXPECT_EQ(photo.targetTexture->getPixel(30, 50), kRed);  // the subject in the middle
  EXPECT_EQ(photo.targetTexture->getPixel(2, 2), kBlue);   // the camera's background around it
  EXPECT_EQ(photo.targetTexture->getPixel(30, 50 + 8), kRed);  // 2 units of 10 across 100 pixels
  EXPECT_EQ(photo.targetTexture->getPixel(30, 50 + 12), kBlue);

  // The photo on show, then a second photo of a changed scene replaces it on screen.
  SpriteRenderer& shown = addSprite("photo", photo.targetTexture, {0, 3.5f}, "UI");
  // The 60 by 100 photo is 0.6 by 1 unit, doubled to 1.2 by 2. At y = 3.5 it spans 2.5 to 4.5,
  // clear of the subject, which ends at 1.
  shown.object().setLocalScale({2, 2, 1});
  paint();
  const Vec2 photoCentre = camera->worldToScreen({0, 3.5f, 0});
  EXPECT_EQ(screen->at(int(photoCentre.x), int(photoCentre.y)), kRed);
  (*engine)->find("subject")->getComponent<SpriteRenderer>()->color = {0, 1, 0, 1};
  // Hidden while the second photo is taken, or the photo camera would draw its own target into
  // itself.
  shown.object().setActive(false);
  photo.render();
  shown.object().setActive(true);
  paint();
  // Red here would mean the screen still shows the copy of the first photo.
  EXPECT_EQ(screen->at(int(photoCentre.x), int(photoCentre.y)), kGreen);
}

}  // namespace
}  // namespace pimble
