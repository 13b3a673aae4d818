/*
 * Draws small scenes into a 60×100 texture and reads pixels back to check placement, sorting,
 * culling, blending and redrawing. The fixture holds one engine, camera, target and renderer; a
 * test adds sprites, renders, then compares pixels. Tests that need a clean scene for each case
 * build their own engine but still draw into the shared target, so every render also has to remove
 * what the last one left. World x and y land on pixel corner (30 + 10x, 50 + 10y) while the camera
 * is at the origin, with y counted upwards. The last test reads the sorted draw list directly,
 * without drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kYellow{255, 255, 0, 255};

std::shared_ptr<Texture> solid(int w, int h, Rgba c) {
  auto t = std::make_shared<Texture>(w, h);
  t->setPixels(std::vector<Rgba>(size_t(w * h), c));
  return t;
}

// Four squares of half × half texels: bottom-left red, bottom-right green, top-left blue, top-right yellow.
std::shared_ptr<Texture> quadrants(int half) {
  auto t = std::make_shared<Texture>(2 * half, 2 * half);
  for (int y = 0; y < 2 * half; ++y)
    for (int x = 0; x < 2 * half; ++x)
      t->setPixel(x, y, y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kYellow));
  return t;
}

// Gives a colour as text for failure messages, so opaque red reads (255,0,0,255).
std::string show(Rgba c) {
  std::string s = "(";
  for (int v : {c.r, c.g, c.b}) s.append(std::to_string(v)).append(",");
  return s.append(std::to_string(c.a)).append(")");
}

// The camera sees x -3..3 and y -5..5 on a 60×100 target, and sprites use 10 texels per unit,
// so one texel covers one target pixel and world (0, 0) is the corner at pixel (30, 50).
class SoftwareRendererTest : public ::testing::Test {
 protected:
  // A texture 4 texels wide is therefore 0.4 units wide and covers 4 target pixels.
  static constexpr float kPixelsPerUnit = 10;

  SoftwareRendererTest() {
    Object& o = engine->createObject("Main Camera");
    camera = &o.addComponent<Camera>();
    // Opaque black is set explicitly because the tests read kBlack as "nothing was drawn here".
    camera->backgroundColor = {0, 0, 0, 1};
  }

  // The position is local to the parent, or to the world when parent is null. The returned
  // renderer belongs to the new object in the engine, and tests change it between renders.
  SpriteRenderer& addSprite(const std::string& name, Vec3 position, std::shared_ptr<Texture> texture,
                            Vec2 pivot = {0.5f, 0.5f}, Object* parent = nullptr) {
    Object& o = engine->createObject(name, parent);
    o.setLocalPosition(position);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::make(std::move(texture), pivot, kPixelsPerUnit);
    return r;
  }

  // The target and renderer are kept from call to call, so a second render in a test also shows
  // whether the first picture was properly cleared.
  void render() { renderer.renderCamera(*engine, *camera, target); }
  Rgba at(int x, int y) const { return target.getPixel(x, y); }
  void expectPixel(int x, int y, Rgba expected) const {
    EXPECT_EQ(at(x, y), expected) << "pixel (" << x << "," << y << ") is " << show(at(x, y));
  }

  testing::TestEngine engine;
  // Points at a component on an object of the engine above, which must therefore outlive its use.
  Camera* camera = nullptr;
  Texture target{60, 100};
  SoftwareRenderer renderer;
};

TEST_F(SoftwareRendererTest, ClearsToTheBackgroundAndPlacesASprite) {
  camera->backgroundColor = {0, 0, 1, 1};
  addSprite("s", {1, 1, 0}, solid(4, 4, kRed));
  render();
  expectPixel(0, 0, kBlue);
  expectPixel(59, 99, kBlue);
  // Centred at world (1, 1) = pixel corner (40, 60): pixels 38..41 both ways.
  expectPixel(38, 58, kRed);
  expectPixel(41, 61, kRed);
  // The covered range is 38 up to but not including 42, so these four checks look one pixel beyond
  // each side: left, right, below and above.
  expectPixel(37, 58, kBlue);
  expectPixel(42, 61, kBlue);
  expectPixel(38, 57, kBlue);
  expectPixel(38, 62, kBlue);
}

TEST_F(SoftwareRendererTest, SortingDecidesWhatIsOnTop) {
  struct Case {
    const char* name;
    std::string firstLayer;
    int firstOrder;
    std::string secondLayer;
    int secondOrder;
    Rgba expected;  // the first object is red, the second blue
  };
  // The layer is compared first, then the order, then the place in the scene. UI at -9 still
  // covers Tools at 9, and of two equal sprites the one created later is on top. An unknown layer
  // name competes by order with Default, so 1 beats 0.
  const Case cases[] = {
      {"ties keep scene order", "Default", 0, "Default", 0, kBlue},
      {"higher order on top", "Default", 1, "Default", 0, kRed},
      {"layer beats order", "Character", 0, "Default", 5, kRed},
      {"background layer below", "Default", 0, "Background", 10, kRed},
      {"UI above all", "Tools", 9, "UI", -9, kBlue},
      {"unknown layer is Default", "NoSuchLayer", 1, "Default", 0, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case leaves exactly two sprites in the scene, so the tie case depends
    // only on their creation order.
    testing::TestEngine fresh;
    Object& cam = fresh->createObject("Main Camera");
    Camera& freshCamera = cam.addComponent<Camera>();
    Object& a = fresh->createObject("first");
    auto& ra = a.addComponent<SpriteRenderer>();
    ra.sprite = Sprite::make(solid(4, 4, kRed), {0.5f, 0.5f}, kPixelsPerUnit);
    ra.sortingLayerName = c.firstLayer;
    ra.sortingOrder = c.firstOrder;
    Object& b = fresh->createObject("second");
    // A shift of 0.1 is one pixel: the first sprite covers 28 to 31 and the second 29 to 32. Pixel
    // 28 therefore shows only the first and 32 only the second.
    b.setLocalPosition({0.1f, 0, 0});  // overlaps partly, so both show somewhere
    auto& rb = b.addComponent<SpriteRenderer>();
    rb.sprite = Sprite::make(solid(4, 4, kBlue), {0.5f, 0.5f}, kPixelsPerUnit);
    rb.sortingLayerName = c.secondLayer;
    rb.sortingOrder = c.secondOrder;
    renderer.renderCamera(*fresh, freshCamera, target);
    expectPixel(30, 50, c.expected);  // inside both
    expectPixel(28, 50, kRed);        // only the first
    expectPixel(32, 50, kBlue);       // only the second
  }
}

TEST_F(SoftwareRendererTest, CullingMaskSelectsLayers) {
  struct Case {
    int objectLayer;
    int mask;
    bool drawn;
  };
  // Bit n of the mask admits layer n, so -1 admits all of them. Layer 31 uses the sign bit, which
  // makes the mask negative; a test for mask > 0 would wrongly drop it.
  const Case cases[] = {{0, -1, true}, {3, 1 << 3, true}, {3, ~(1 << 3), false}, {5, 0, false}, {31, 1 << 31, true}};
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, solid(4, 4, kRed));
  // The same sprite serves all cases, so a case that draws nothing must also clear the red left by
  // the case before it.
  for (const Case& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.objectLayer) + " mask " + std::to_string(c.mask));
    r.object().setLayer(c.objectLayer);
    camera->cullingMask = c.mask;
    render();
    expectPixel(30, 50, c.drawn ? kRed : kBlack);
  }
}

TEST_F(SoftwareRendererTest, BlendsStraightAlphaSourceOver) {
  struct Case {
    const char* name;
    Color background;
    Rgba texel;
    float tintAlpha;
    Rgba expected;
  };
  // Texel alpha and tint alpha multiply: 128/255 × 0.5 is about 0.25, which turns white over black
  // into 64. Over a transparent background the blue comes out as 128 rather than 255, because the
  // result is not divided by its own alpha again.
  const Case cases[] = {
      {"half tint alpha over white", {1, 1, 1, 1}, kRed, 0.5f, {255, 127, 127, 255}},
      {"half texel alpha over white", {1, 1, 1, 1}, {255, 0, 0, 128}, 1, {255, 127, 127, 255}},
      {"both halves multiply", {0, 0, 0, 1}, {255, 255, 255, 128}, 0.5f, {64, 64, 64, 255}},
      {"over transparent", {0, 0, 0, 0}, {0, 0, 255, 128}, 1, {0, 0, 128, 128}},
      {"clear texel leaves the background", {0, 1, 0, 1}, {255, 0, 0, 0}, 1, kGreen},
  };
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, solid(4, 4, kRed));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->backgroundColor = c.background;
    r.sprite = Sprite::make(solid(4, 4, c.texel), {0.5f, 0.5f}, kPixelsPerUnit);
    r.color = {1, 1, 1, c.tintAlpha};
    render();
    const Rgba got = at(30, 50);
    // Half of 255 is 127.5, so a tolerance of one accepts rounding either way.
    EXPECT_NEAR(got.r, c.expected.r, 1) << show(got);
    EXPECT_NEAR(got.g, c.expected.g, 1) << show(got);
    EXPECT_NEAR(got.b, c.expected.b, 1) << show(got);
    EXPECT_NEAR(got.a, c.expected.a, 1) << show(got);
  }
}

TEST_F(SoftwareRendererTest, TintMultipliesTheTexels) {
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, solid(4, 4, {255, 255, 128, 255}));
  r.color = {1, 0.5f, 0.5f, 1};
  render();
  // Each channel is scaled on its own: green 255 × 0.5 is about 128 and blue 128 × 0.5 is 64,
  // while red and alpha keep 255.
  const Rgba got = at(30, 50);
  EXPECT_EQ(got.r, 255);
  EXPECT_NEAR(got.g, 128, 1);
  EXPECT_NEAR(got.b, 64, 1);
  EXPECT_EQ(got.a, 255);
}

TEST_F(SoftwareRendererTest, PivotPlacesTheSpriteAroundTheObject) {
  struct Case {
    Vec2 pivot;
    int left, bottom;  // the sprite's first covered pixel; the object sits at pixel corner (40, 60)
  };
  // The first covered pixel is the object's corner minus 4 × pivot. For pivot (0.25, 0.75) that is
  // 40 - 1 = 39 and 60 - 3 = 57.
  const Case cases[] = {{{0, 0}, 40, 60}, {{1, 1}, 36, 56}, {{0.5f, 0}, 38, 60}, {{0.25f, 0.75f}, 39, 57}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pivot.x) + "," + std::to_string(c.pivot.y));
    testing::TestEngine fresh;
    Camera& cam = fresh->createObject("Main Camera").addComponent<Camera>();
    cam.backgroundColor = {0, 0, 0, 1};
    Object& o = fresh->createObject("s");
    o.setLocalPosition({1, 1, 0});
    o.addComponent<SpriteRenderer>().sprite = Sprite::make(solid(4, 4, kRed), c.pivot, kPixelsPerUnit);
    renderer.renderCamera(*fresh, cam, target);
    expectPixel(c.left, c.bottom, kRed);
    expectPixel(c.left + 3, c.bottom + 3, kRed);
    // One pixel outside each of the four sides must stay black, which fixes the size at 4×4 as
    // well as the position.
    expectPixel(c.left - 1, c.bottom, kBlack);
    expectPixel(c.left + 4, c.bottom, kBlack);
    expectPixel(c.left, c.bottom - 1, kBlack);
    expectPixel(c.left, c.bottom + 4, kBlack);
  }
}

TEST_F(SoftwareRendererTest, FlipsMirrorTheSprite) {
  struct Case {
    bool flipX, flipY;
    Rgba bottomLeft, bottomRight, topLeft, topRight;
  };
  const Case cases[] = {
      {false, false, kRed, kGreen, kBlue, kYellow},
      {true, false, kGreen, kRed, kYellow, kBlue},
      {false, true, kBlue, kYellow, kRed, kGreen},
      {true, true, kYellow, kBlue, kGreen, kRed},
  };
  // The sprite covers pixels 28 to 31 by 48 to 51 with squares of 2×2, so each corner pixel
  // checked below falls in a different colour.
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, quadrants(2));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off"));
    r.flipX = c.flipX;
    r.flipY = c.flipY;
    render();
    expectPixel(28, 48, c.bottomLeft);
    expectPixel(31, 48, c.bottomRight);
    expectPixel(28, 51, c.topLeft);
    expectPixel(31, 51, c.topRight);
  }
}

TEST_F(SoftwareRendererTest, FlipTurnsAboutThePivot) {
  // With the pivot at the bottom-left corner the unflipped sprite would cover x 30 to 33.
  // Mirroring about the pivot moves it to 26 to 29; mirroring about its own centre would leave it
  // in place.
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, solid(4, 4, kRed), {0, 0});
  r.flipX = true;
  render();
  expectPixel(26, 50, kRed);  // now reaching left of the object
  expectPixel(29, 53, kRed);
  expectPixel(30, 50, kBlack);
}

TEST_F(SoftwareRendererTest, RotationTurnsAboutThePivot) {
  // 4×2 texels, bottom-left texel white; turned 90° anticlockwise it stands 2×4 and the
  // white texel ends at the bottom right.
  auto texture = solid(4, 2, kRed);
  // One odd texel shows which way the sprite turned; plain red would look the same after a
  // clockwise turn.
  texture->setPixel(0, 0, kWhite);
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, texture);
  render();
  expectPixel(28, 49, kWhite);
  expectPixel(28, 50, kRed);
  expectPixel(30, 48, kBlack);

  // Relative to the pivot the white texel's centre is at (-1.5, -0.5) pixels. A quarter turn maps
  // (x, y) to (-y, x), giving (0.5, -1.5), which is pixel (30, 48).
  r.object().setLocalRotation(90);
  render();
  expectPixel(30, 48, kWhite);
  expectPixel(29, 48, kRed);
  expectPixel(29, 51, kRed);
  expectPixel(30, 51, kRed);
  expectPixel(28, 49, kBlack);
  expectPixel(31, 50, kBlack);
  expectPixel(29, 52, kBlack);
}

TEST_F(SoftwareRendererTest, WorldPlacementComposesParentsAndTheCamera) {
  Object& parent = engine->createObject("parent");
  parent.setLocalPosition({1, 0, 0});
  parent.setLocalScale({2, 3, 1});
  // The parent's scale applies to the offset too: 1 + 2 × 0.5 = 2. The 2×2 texels grow to 4×6
  // pixels by the parent's scale of 2 and 3.
  addSprite("child", {0.5f, 0, 0}, solid(2, 2, kRed), {0.5f, 0.5f}, &parent);
  camera->object().setLocalPosition({1, 0, -10});
  // The child sits at world x 2 and is 4×6 pixels; the camera moved right by a unit, so x 2
  // lands on pixel 40.
  render();
  expectPixel(38, 47, kRed);
  expectPixel(41, 52, kRed);
  expectPixel(37, 50, kBlack);
  expectPixel(42, 50, kBlack);
  expectPixel(40, 46, kBlack);
  expectPixel(40, 53, kBlack);
}

TEST_F(SoftwareRendererTest, SpriteTakesASubRectangleOfItsTexture) {
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, quadrants(4));
  // The rectangle is x, y, width and height in texels from the bottom left, so this takes the
  // top-right square of the 8×8 texture. The pivot then refers to the 4×4 part, which covers
  // pixels 28 to 31 by 48 to 51.
  r.sprite = Sprite::make(r.sprite->texture, Rect{4, 4, 4, 4}, {0.5f, 0.5f}, kPixelsPerUnit);
  render();
  // All sixteen pixels are checked so that no colour from a neighbouring square leaks in at the
  // edges.
  for (int y = 48; y < 52; ++y)
    for (int x = 28; x < 32; ++x) expectPixel(x, y, kYellow);
  expectPixel(27, 50, kBlack);
  expectPixel(32, 50, kBlack);
  expectPixel(30, 47, kBlack);
  expectPixel(30, 52, kBlack);
}

TEST_F(SoftwareRendererTest, OnlyActiveEnabledRenderersWithATextureDraw) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(SpriteRenderer&);
  };
  const Case cases[] = {
      {"disabled renderer", [](SpriteRenderer& r) { r.setEnabled(false); }},
      {"inactive object", [](SpriteRenderer& r) { r.object().setActive(false); }},
      {"inactive parent", [](SpriteRenderer& r) { r.object().parent()->setActive(false); }},
      {"no sprite", [](SpriteRenderer& r) { r.sprite.reset(); }},
      {"sprite without texture", [](SpriteRenderer& r) { r.sprite->texture.reset(); }},
      {"empty texture", [](SpriteRenderer& r) { r.sprite->texture = std::make_shared<Texture>(0, 0); }},
      {"fully transparent tint", [](SpriteRenderer& r) { r.color.a = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestEngine fresh;
    Camera& cam = fresh->createObject("Main Camera").addComponent<Camera>();
    cam.backgroundColor = {0, 0, 0, 1};
    Object& parent = fresh->createObject("parent");
    Object& child = fresh->createObject("child", &parent);
    auto& r = child.addComponent<SpriteRenderer>();
    r.sprite = Sprite::make(solid(4, 4, kRed), {0.5f, 0.5f}, kPixelsPerUnit);
    // The first render proves that the sprite is visible, so the black pixel after the change can
    // only come from the change.
    renderer.renderCamera(*fresh, cam, target);
    expectPixel(30, 50, kRed);
    c.change(r);
    renderer.renderCamera(*fresh, cam, target);
    expectPixel(30, 50, kBlack);
  }
}

TEST_F(SoftwareRendererTest, TextureEditShowsInTheNextRender) {
  auto texture = solid(4, 4, kRed);
  addSprite("s", {0, 0, 0}, texture);
  render();
  expectPixel(30, 50, kRed);
  // The sprite's first texel lands on pixel (28, 48), so texel (2, 2) is pixel (30, 50) and its
  // left neighbour (29, 50) must stay red.
  texture->setPixel(2, 2, kGreen);
  texture->apply();
  render();
  expectPixel(30, 50, kGreen);
  expectPixel(29, 50, kRed);
}

TEST_F(SoftwareRendererTest, RedrawsChangeOnlyWhereSpritesWereOrAre) {
  Object& o = addSprite("s", {1, 1, 0}, solid(4, 4, kRed)).object();
  render();
  ASSERT_EQ(target.takeDirtyRect(), (DirtyRect{0, 0, 60, 100})) << "the first drawing covers the whole target";
  o.setLocalPosition({-1, -2, 0});  // pixels 38..41 × 58..61 to 18..21 × 28..31
  render();
  // One rectangle spans both the old and the new place: x 18 to 41 is 24 wide and y 28 to 61 is 34
  // high. Leaving out the old place would keep the stale sprite on whatever shows the target.
  EXPECT_EQ(target.takeDirtyRect(), (DirtyRect{18, 28, 24, 34}));
  expectPixel(38, 58, kBlack);
  expectPixel(18, 28, kRed);
  // Pixels written by anyone else are cleared with the whole target the next time.
  target.setPixel(5, 5, kGreen);
  target.apply();
  // Taking the rectangle empties it, so the next render has to notice the foreign write by some
  // other means.
  target.takeDirtyRect();
  render();
  expectPixel(5, 5, kBlack);
  expectPixel(18, 28, kRed);
  camera->backgroundColor = {1, 1, 1, 1};  // so is a new background
  render();
  expectPixel(59, 99, kWhite);
}

TEST_F(SoftwareRendererTest, BrokenPlacementsDrawNothingAndDoNotCrash) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Zero has no inverse, and NaN and infinity spoil any arithmetic they enter. 1e30 is finite, but
  // its square overflows a float.
  const Vec3 scales[] = {{0, 1, 1}, {nan, 1, 1}, {inf, 1, 1}, {1e30f, 1e30f, 1}};
  SpriteRenderer& r = addSprite("s", {0, 0, 0}, solid(4, 4, kRed));
  for (Vec3 scale : scales) {
    SCOPED_TRACE(std::to_string(scale.x));
    r.object().setLocalScale(scale);
    render();
    // The test for finiteness keeps infinity in the pixel check below, so only 1e30 is skipped,
    // after it has been rendered.
    if (std::isfinite(scale.x) && scale.x > 1) continue;  // a huge sprite may cover the view; it only must not crash
    expectPixel(30, 50, kBlack);
  }
  // Without this the sprite would keep the scale of 1e30 and the rectangle checks would test
  // nothing of their own.
  r.object().setLocalScale({1, 1, 1});
  r.sprite = Sprite::make(r.sprite->texture, Rect{-100, 2, 1e9f, nan}, {nan, 0.5f}, kPixelsPerUnit);
  render();
  // The sprite covers pixels from (10, 30), so pixel (30, 50) asks for texel (22, 22), far outside
  // the 4×4 texture.
  r.sprite = Sprite::make(r.sprite->texture, Rect{2, 2, 40, 40}, {0.5f, 0.5f}, kPixelsPerUnit);
  render();  // reaches past the texture: edge texels repeat
  expectPixel(30, 50, kRed);
  // A target without pixels has nothing to compare; returning normally is the whole check.
  Texture empty(0, 0);
  renderer.renderCamera(*engine, *camera, empty);
}

TEST(DrawListTest, ListsWhatTheCameraSeesBackToFront) {
  testing::TestEngine engine;
  Camera& camera = engine->createObject("Main Camera").addComponent<Camera>();
  auto texture = solid(4, 4, kRed);
  auto add = [&](const char* name, Vec3 position, int order) -> SpriteRenderer& {
    Object& o = engine->createObject(name);
    o.setLocalPosition(position);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::make(texture);
    r.sortingOrder = order;
    r.color = {1, 0.5f, 0.25f, 1};
    return r;
  };
  SpriteRenderer& front = add("front", {0, 0, 0}, 2);
  SpriteRenderer& back = add("back", {1, 1, 0}, -1);
  // It stands at x 50, outside the view, and would sort beside middle if it were not left out.
  add("far away", {50, 0, 0}, 0);
  SpriteRenderer& middle = add("middle", {0, -1, 0}, 0);

  const std::vector<DrawItem> items = collectDrawList(*engine, camera);
  ASSERT_EQ(items.size(), 3u);
  // The sprites were created as front, back, middle, so this sequence can only come from their
  // orders of -1, 0 and 2.
  EXPECT_EQ(items[0].renderer, &back);
  EXPECT_EQ(items[1].renderer, &middle);
  EXPECT_EQ(items[2].renderer, &front);
  EXPECT_EQ(items[0].sprite, back.sprite.get());
  EXPECT_EQ(items[0].world.tx, 1);
  EXPECT_EQ(items[0].world.ty, 1);
  EXPECT_EQ(items[0].color, (Color{1, 0.5f, 0.25f, 1}));
}

}  // namespace
}  // namespace pimble
