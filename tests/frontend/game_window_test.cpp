// The game in a window on SDL's dummy video driver (no display): window points become the
// world points under them at any window shape, the back key, going away and coming back,
// quitting, and the house ad closed through the window's own touches.
#include <gtest/gtest.h>

#if PIMBLE_WINDOW
#include <algorithm>
#include <functional>
#include <sstream>

#include "app/frontend/game_window.h"
#include "engine/services/ads.h"
#include "engine/audio/audio.h"
#include "engine/gate/parental_gate.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "device/sdl/ad_layout.h"
#include "device/sdl/frame_painter.h"
#include "engine/render/sprite.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its drivers when it is initialised, so both variables have to be set before the
    // window is opened. The final 1 overwrites a value already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    data.write("project.json", R"({"startScene": "Window"})");
    // An orthographic size of 5 is half the view's height, so the camera sees 10 units by 6 at
    // this aspect. The press test below relies on those numbers for its world points and its
    // tolerance.
    data.write("scenes/Window.json", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5, "aspect": 0.6}]}]})");
    RunOptions options;
    options.dataDir = data.path.string();
    options.prefsFile = data.file("prefs.txt");
    std::string error;
    window = GameWindow::open(options, log, error);
    ASSERT_TRUE(window) << error;
  }
  // Closes the window while the data folder and the log it was opened with still exist.
  void TearDown() override { window.reset(); }

  Engine& engine() { return window->engine(); }
  void push(const SDL_Event& e) {
    // SDL_PushEvent wants a pointer to a mutable event, hence the local copy. SDL copies it into
    // its queue, and nothing is acted on until the next step().
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
  }
  void mouse(Uint32 type, Vec2 windowPoint) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // The cast drops the fraction of a point, so a press can land up to one point short of the
    // place asked for. Tests that compare positions must allow for that.
    e.button.x = int(windowPoint.x), e.button.y = int(windowPoint.y);
    e.button.windowID = SDL_GetWindowID(window->window());
    push(e);
  }
  void pushType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    push(e);
  }
  // A window point from output pixels (the same on this display).
  Vec2 windowPointOf(Vec2 pixel) const {
    // The inverse of the scaling applied to mouse events: with an output twice the window's size,
    // pixel 200 would be point 100.
    const WindowSize out = window->display().outputSize(), win = window->display().windowSize();
    return {pixel.x * win.width / out.width, pixel.y * win.height / out.height};
  }

  testing::TempDir data;
  std::ostringstream log;
  std::unique_ptr<GameWindow> window;
};

TEST_F(GameWindowTest, OpensAPortraitWindowAndDrawsTheStartScene) {
  ASSERT_TRUE(window->step());
  EXPECT_TRUE(window->firstFrameSeconds());
  EXPECT_EQ(engine().sceneName(), "Window");
  const WindowSize size = window->display().windowSize();
  EXPECT_NEAR(float(size.width) / float(size.height), 0.6f, 0.01f);
  EXPECT_NE(log.str().find("renderer"), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("first frame on screen"), std::string::npos) << log.str();
}

TEST_F(GameWindowTest, APressInTheWindowLandsOnTheWorldPointUnderItAtEveryWindowShape) {
  // The {0, 0} entry is not a size: it leaves the window in the shape it opened with, so that
  // shape is tried before the resized ones.
  const WindowSize shapes[] = {{0, 0}, {800, 600}, {300, 900}, {555, 555}};
  for (const WindowSize s : shapes) {
    if (s.width > 0) SDL_SetWindowSize(window->window(), s.width, s.height);
    // The engine's screen size is checked just below, so a step has to run after the resize for
    // the new shape to reach it.
    window->step();
    const WindowSize out = window->display().outputSize();
    SCOPED_TRACE(std::to_string(out.width) + "x" + std::to_string(out.height));
    if (s.width > 0) {
      EXPECT_EQ(out.width, s.width) << "the window took the new shape";
    }
    EXPECT_EQ(engine().screenWidth(), out.width);
    EXPECT_EQ(engine().screenHeight(), out.height);
    const Camera& camera = *mainCamera(engine());
    // The view reaches 3 units to each side and 5 up and down from the centre. The last two points
    // lie close inside opposite corners, where an error in scale or offset shows most.
    for (const Vec3 world : {Vec3{0, 0}, Vec3{2.5f, 4.5f}, Vec3{-2.9f, -4.9f}}) {
      const Vec2 pixel = camera.worldToScreen(world);
      const Rect frame = frameViewport(engine(), out.width, out.height);
      EXPECT_TRUE(contains(frame, pixel));
      mouse(SDL_MOUSEBUTTONDOWN, windowPointOf(pixel));
      window->step();
      ASSERT_TRUE(engine().input().pointerWentDown());
      const Vec3 landed = camera.screenToWorld(engine().input().pointerScreen());
      // The frame is 6 units wide, so a frame of 360 pixels gives 1/60 of a unit per pixel and a
      // tolerance of 0.025. One and a half pixels cover the fraction lost when the press is cut to
      // whole window points.
      const float unitsPerPixel = 6.f / frame.w;
      EXPECT_NEAR(landed.x, world.x, 1.5f * unitsPerPixel);
      EXPECT_NEAR(landed.y, world.y, 1.5f * unitsPerPixel);
      // Without this release the pointer would still be down, and the next point's press would not
      // count as a new one.
      mouse(SDL_MOUSEBUTTONUP, windowPointOf(pixel));
      window->step();
      EXPECT_TRUE(engine().input().pointerWentUp());
    }
  }
}

TEST_F(GameWindowTest, AStillPictureIsPresentedOnceAndEveryChangeToItIsPresented) {
  auto card = testing::solidTexture(100, 100, {255, 0, 0, 255});
  auto other = testing::solidTexture(100, 100, {0, 0, 255, 255});
  auto addSprite = [&](const std::string& name, Vec3 at, int order) -> SpriteRenderer& {
    Object& o = engine().createObject(name);
    o.setLocalPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::make(card);
    r.sortingOrder = order;
    return r;
  };
  SpriteRenderer& front = addSprite("Front", {0, 0, 0}, 1);
  // Half a unit to the side of the front sprite and one order below it, so the two overlap and
  // changing their order alters the picture.
  SpriteRenderer& back = addSprite("Back", {0.5f, 0, 0}, 0);
  Object& frontObject = front.object();
  // Filled by the "an object made" change and read by "an object gone", which must therefore come
  // after it.
  Object* added = nullptr;
  Camera& camera = *mainCamera(engine());
  auto presentedOver = [&](int steps) {
    // Counts presented frames as a difference, so the result does not depend on what was presented
    // earlier in the test.
    const long long before = window->presentedFrames();
    for (int i = 0; i < steps; ++i) window->step();
    return window->presentedFrames() - before;
  };
  auto windowEvent = [&](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(window->window());
    push(e);
  };
  // Lets the opening frames and the two new sprites be drawn before stillness is measured.
  presentedOver(3);
  EXPECT_EQ(presentedOver(10), 0) << "a still screen presents nothing";

  // The changes run in order and add up; none is undone. Some lean on earlier ones: "pixels
  // written" shows only because the front sprite already uses `other`, with pixel (3, 3) inside
  // the 50 by 50 part chosen just before, and "shown" needs "hidden". Insert new entries with that
  // in mind.
  const struct {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"moved", [&] { frontObject.setLocalPosition({1, 0, 0}); }},
      {"scaled", [&] { frontObject.setLocalScale({2, 1, 1}); }},
      {"recoloured", [&] { front.color = {0, 1, 0, 1}; }},
      {"faded", [&] { front.color.a = 0.5f; }},
      {"flipped", [&] { front.flipX = true; }},
      {"another picture", [&] { front.sprite = Sprite::make(other); }},
      {"part of the picture", [&] { front.sprite = Sprite::make(other, Rect{0, 0, 50, 50}); }},
      {"pixels written", [&] { other->setPixel(3, 3, {9, 9, 9, 255}), other->apply(); }},
      {"put behind", [&] { front.sortingOrder = -1; }},
      {"hidden", [&] { frontObject.setActive(false); }},
      {"shown", [&] { frontObject.setActive(true); }},
      {"switched off", [&] { back.setEnabled(false); }},
      {"an object made", [&] { added = &addSprite("Added", {-1, 2, 0}, 3).object(); }},
      {"an object gone", [&] { engine().destroy(added); }},
      {"camera moved", [&] { camera.object().setLocalPosition({0.25f, 0, -10}); }},
      {"camera background", [&] { camera.backgroundColor = {0.2f, 0.2f, 0.2f, 1}; }},
      {"window exposed", [&] { windowEvent(SDL_WINDOWEVENT_EXPOSED); }},
      {"window resized", [&] { SDL_SetWindowSize(window->window(), 500, 700); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    EXPECT_GE(presentedOver(1), 1) << "the change is drawn in the next frame";
    window->step();  // a resize is drawn again when the window's own word of it arrives
    EXPECT_EQ(presentedOver(5), 0) << "and nothing more until the next change";
  }
}

TEST_F(GameWindowTest, EscapeIsTheBackKey) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  push(e);
  window->step();
  // The press lasts a single frame: the second step, with no new event queued, must clear it.
  EXPECT_TRUE(engine().input().backPressed());
  window->step();
  EXPECT_FALSE(engine().input().backPressed());
}

TEST_F(GameWindowTest, AwayTheSoundPausesAndTheGameWaitsAndBackItIsAsTheGameLeftIt) {
  window->step();
  pushType(SDL_APP_WILLENTERBACKGROUND);
  window->step();
  EXPECT_TRUE(engine().audio().paused());
  // Compared exactly below, since a game that is away must not advance its clock at all, even by a
  // tiny step.
  const double time = engine().time().time;
  for (int i = 0; i < 3; ++i) window->step();
  EXPECT_EQ(engine().time().time, time) << "no frames while away";
  pushType(SDL_APP_DIDENTERFOREGROUND);
  window->step();
  EXPECT_FALSE(engine().audio().paused());
  // The first frame back may add its own short step, so the bound is a small allowance and not
  // zero.
  EXPECT_LT(engine().time().time - time, 0.2) << "the time away is not handed to the game";

  // The game's own sound-off survives a trip to the background.
  engine().audio().setPaused(true);
  pushType(SDL_APP_WILLENTERBACKGROUND);
  window->step();
  pushType(SDL_APP_DIDENTERFOREGROUND);
  window->step();
  EXPECT_TRUE(engine().audio().paused());
}

TEST_F(GameWindowTest, ClosingTheWindowOrQuittingTheGameEndsTheLoop) {
  EXPECT_TRUE(window->step());
  engine().quit();
  EXPECT_FALSE(window->step());
  pushType(SDL_QUIT);
  EXPECT_FALSE(window->step());
}

TEST_F(GameWindowTest, AFullScreenHouseAdShowsOverTheGameAndItsCloseButtonClosesIt) {
  auto ad = engine().ads().createInterstitial("unit");
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->load();
  // The wait is measured on the engine's unscaled clock, which moves as step() runs. An ad still
  // not loaded after five of those seconds fails the assertion below.
  const double start = engine().time().unscaledTime;
  while (!ad->isLoaded() && engine().time().unscaledTime - start < 5) window->step();
  ASSERT_TRUE(ad->isLoaded());
  ad->show();
  window->step();

  const WindowSize out = window->display().outputSize();
  // The button's place comes from the layout functions and not from fixed numbers, so the test
  // follows the frame if the window opens at another size.
  const Rect frame = adArea(engine(), out.width, out.height);
  const Rect close = closeButtonRect(frame);
  const Vec2 elsewhere{frame.x + frame.w / 2, frame.y + frame.h / 2};
  mouse(SDL_MOUSEBUTTONDOWN, windowPointOf(elsewhere));
  window->step();
  EXPECT_FALSE(engine().input().pointerWentDown()) << "the ad takes the touch";
  mouse(SDL_MOUSEBUTTONUP, windowPointOf(elsewhere));
  window->step();
  EXPECT_EQ(closed, 0);

  const Vec2 onClose{close.x + close.w / 2, close.y + close.h / 2};
  // Press and release are both queued before one step, so a quick tap inside a single frame has to
  // count. The closed event comes from an update after the request, which is why a second step
  // follows.
  mouse(SDL_MOUSEBUTTONDOWN, windowPointOf(onClose));
  mouse(SDL_MOUSEBUTTONUP, windowPointOf(onClose));
  window->step();
  window->step();
  EXPECT_EQ(closed, 1);
  // The same spot the ad swallowed before, so the difference in outcome comes from the ad having
  // closed.
  mouse(SDL_MOUSEBUTTONDOWN, windowPointOf(elsewhere));
  window->step();
  EXPECT_TRUE(engine().input().pointerWentDown()) << "closed: touches reach the game again";
}

// The game's own data in a window at a density other than the art's, where the scene's own
// pictures are left to the window's rasters: the grown-up gate is still built while the first
// screen shows and its pictures made, so the frame that opens it makes none; and again after it
// closes.
TEST(GameWindowGate, TheGatesPicturesAreMadeBeforeItIsAskedFor) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempDir home;
  RunOptions options;
  options.prefsFile = home.file("prefs.txt");
  options.offline = true;
  options.width = 1080, options.height = 1800;
  std::ostringstream log;
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::open(options, log, error);
  ASSERT_TRUE(window) << error;
  ParentalGate& gate = window->engine().gate();
  ASSERT_TRUE(gate.enabled());
  // The empty check is needed because all_of is true for an empty range: a gate that has not built
  // its pictures yet would otherwise pass as ready.
  auto allMade = [&] {
    const auto pictures = gate.prepare();
    return !pictures.empty() && std::all_of(pictures.begin(), pictures.end(), [](const auto& p) { return p->pixelsMade(); });
  };
  // The second round starts from a gate that has been opened and closed, and checks that its
  // pictures are made ready again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Polls for up to 600 steps. The 5 ms pause in each gives work outside the step time to
    // finish, adding at most about three seconds of waiting.
    for (int i = 0; i < 600 && !allMade(); ++i) {
      ASSERT_TRUE(window->step());
      SDL_Delay(5);
    }
    EXPECT_TRUE(allMade());
    window->engine().openUrl("https://maker.example/");
    // The gate has to be up as soon as openUrl returns, before another step runs.
    ASSERT_TRUE(gate.showing());
    // Runs a frame with the gate open before closing it, so that the second round follows a gate
    // that was really on screen.
    window->step();
    gate.close();
    window->step();
  }
}

}  // namespace
}  // namespace pimble
#endif
