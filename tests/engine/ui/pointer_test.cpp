// The primary pointer: press, release and click reach the front-most enabled collider, before
// the frame's updates; the camera converts screen pixels to world points through the letterbox.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_hit_tester.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

// Drives the pointer from queued screen pixels to the callbacks that objects receive, and checks
// the camera's conversion between pixels and world points in both directions. Scene holds an
// engine and a camera and adds buttons whose Probe records callbacks as object name plus event,
// such as "front.down". Tests give positions in world units, turn them into pixels through that
// same camera, run frames and read the record. Tests with buttons run one frame before any pointer
// input, and some then clear the record so that only later calls count.
struct Scene {
  TestEngine t;
  Camera* camera;
  Scene() {
    Object& cam = t->createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    camera = &cam.addComponent<Camera>();
  }
  Object& button(const std::string& name, Vec2 at, int order) {
    Object& o = t->createObject(name);
    o.setLocalPosition({at.x, at.y, 0});
    o.addComponent<BoxCollider2D>().size = {2, 2};
    o.addComponent<SpriteRenderer>().sortingOrder = order;
    o.addComponent<Probe>();
    return o;
  }
  Vec2 screen(Vec2 world) { return camera->worldToScreen({world.x, world.y, 0}); }
  // Both events are queued at once but need two frames: the release is held back until the frame
  // after the press, so one frame alone would bring no up and no click.
  void tap(Vec2 world) {
    t->input().queuePointerDown(screen(world));
    t->input().queuePointerUp(screen(world));
    t->frame(0.016f);
    t->frame(0.016f);
  }
};

TEST(Pointer, PressReleaseAndClickGoToTheFrontMostCollider) {
  Scene s;
  s.button("back", {0, 0}, 1);
  s.button("front", {0.5f, 0}, 5);
  s.t->frame(0.016f);
  s.t.clearCalls();
  // Both squares are 2 units wide: back spans x from -1 to 1, front from -0.5 to 1.5. The point
  // 0.2 lies in both, so sorting order 5 against 1 decides.
  s.tap({0.2f, 0});
  EXPECT_EQ(s.t.count("front.down"), 1u);
  EXPECT_EQ(s.t.count("front.click"), 1u);
  EXPECT_EQ(s.t.count("front.up"), 1u);
  EXPECT_EQ(s.t.count("back.down") + s.t.count("back.up") + s.t.count("back.click"), 0u);
}

TEST(Pointer, DisabledCollidersAreSkipped) {
  Scene s;
  s.button("back", {0, 0}, 1);
  Object& front = s.button("front", {0.5f, 0}, 5);
  front.getComponent<BoxCollider2D>()->setEnabled(false);
  s.t->frame(0.016f);
  s.tap({0.2f, 0});
  EXPECT_TRUE(s.t.callsWith("front.down").empty());
  EXPECT_EQ(s.t.callsWith("back.down").size(), 1u);
}

TEST(Pointer, CallbacksRunBeforeTheFramesUpdates) {
  Scene s;
  s.button("b", {0, 0}, 0);
  s.t->frame(0.016f);
  // Drops what the first frame recorded, because the comparison below covers the whole list and
  // its order.
  s.t.clearCalls();
  s.t->input().queuePointerDown(s.screen({0, 0}));
  s.t->frame(0.016f);
  EXPECT_EQ(s.t.calls, (std::vector<std::string>{"b.down", "b.update"}));
  EXPECT_TRUE(s.t->input().pointerWentDown());
}

TEST(Pointer, ReleaseAwayFromThePressedColliderIsNoClick) {
  Scene s;
  s.button("b", {0, 0}, 0);
  s.t->frame(0.016f);
  s.t->input().queuePointerDown(s.screen({0, 0}));
  s.t->frame(0.016f);
  // The button reaches only 1 unit from the origin, so this point misses it, yet the object that
  // took the press still gets the up.
  s.t->input().queuePointerUp(s.screen({2.5f, 3}));
  s.t->frame(0.016f);
  EXPECT_EQ(s.t.count("b.up"), 1u);
  EXPECT_EQ(s.t.count("b.click"), 0u);
}

TEST(Pointer, PressAndReleaseQueuedTogetherFallInTwoFrames) {
  Scene s;
  s.t->input().queuePointerDown({10, 10});
  s.t->input().queuePointerUp({10, 10});
  s.t->frame(0.016f);
  EXPECT_TRUE(s.t->input().pointerWentDown());
  EXPECT_FALSE(s.t->input().pointerWentUp());
  s.t->frame(0.016f);
  EXPECT_TRUE(s.t->input().pointerWentUp());
  EXPECT_FALSE(s.t->input().pointerHeld());
}

TEST(Camera, ScreenToWorldThroughTheLetterboxAtSeveralWindowShapes) {
  struct Case {
    // Pixel y grows downwards and world y upwards, hence pixel {0, 0} at world {-3, 5}. In a 1200
    // × 1000 window the picture is 600 wide with 300 left over at each side, so x = 300 is its
    // left edge.
    int w, h;
    Vec2 screen;
    Vec2 world;
  };
  // The frame is 6 × 10 units at aspect 0.6, centred on the camera.
  const Case cases[] = {
      {600, 1000, {300, 500}, {0, 0}},  {600, 1000, {0, 0}, {-3, 5}},     {600, 1000, {600, 1000}, {3, -5}},
      {1200, 1000, {300, 0}, {-3, 5}},  {1200, 1000, {900, 1000}, {3, -5}},  // pillars left and right
      {600, 2000, {0, 500}, {-3, 5}},   {600, 2000, {600, 1500}, {3, -5}},   // bars above and below
      {300, 500, {150, 125}, {0, 2.5f}},
  };
  for (const Case& c : cases) {
    Scene s;
    s.t->setScreenSize(c.w, c.h);
    const Vec3 w = s.camera->screenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.w << "x" << c.h;
    EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.w << "x" << c.h;
    const Vec2 back = s.camera->worldToScreen(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
  }
}

}  // namespace
}  // namespace pimble::testing

namespace pimble::testing {
namespace {

TEST(Pointer, InterfaceElementsComeFirstUnlessSceneObjectsBlockThem) {
  // The tap at the origin lies on both the 1 × 1 element and the 2 × 2 scene button, so the flag
  // alone changes who gets the press.
  for (bool blocked : {false, true}) {
    Scene s;
    s.button("scene", {0, 0}, 10);
    Object& canvas = s.t->createObject("Canvas");
    auto& tester = canvas.addComponent<UiHitTester>();
    tester.blockedBySceneObjects = blocked;
    Object& element = canvas.addChild("element");
    element.addComponent<BoxCollider2D>().size = {1, 1};
    element.addComponent<Probe>();
    s.t->frame(0.016f);
    s.tap({0, 0});
    EXPECT_EQ(s.t.count("element.down"), blocked ? 0u : 1u) << blocked;
    EXPECT_EQ(s.t.count("scene.down"), blocked ? 1u : 0u) << blocked;
  }
}

}  // namespace
}  // namespace pimble::testing
