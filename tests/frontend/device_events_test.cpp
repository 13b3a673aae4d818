// SDL events as the game's device events: the mouse and the first finger as the one pointer,
// high-DPI scaling, the back key, and going away and coming back.
#include <gtest/gtest.h>

#include "device/sdl/device_events.h"

namespace pimble {
namespace {

using Kind = DeviceEvent::Kind;

// The braces zero the whole event, so the fields a test does not set read as zero. The default
// `which` of 0 stands for a real mouse; pass SDL_TOUCH_MOUSEID to build the copy SDL makes of a
// touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
  return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y, e.motion.which = which;
  return e;
}
// Finger positions are fractions of the window, not points, so the reader multiplies them by
// `output` and not by `scale`: 0.5 and 0.25 of 600 by 1000 become {300, 250}.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym, e.key.repeat = repeat;
  return e;
}
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class DeviceEvents : public ::testing::Test {
 protected:
  // The reader remembers the press, the finger that owns it and whether the window is minimised,
  // so the order of reads inside a test matters. GoogleTest builds a new fixture for each test,
  // which starts it afresh.
  DeviceEventReader reader;
  Vec2 scale{1, 1};
  Vec2 output{600, 1000};
  std::optional<DeviceEvent> read(const SDL_Event& e) { return reader.read(e, scale, output); }
  void expect(const SDL_Event& e, Kind kind, Vec2 at) {
    const auto got = read(e);
    // Stops before the empty optional is dereferenced. A failed ASSERT leaves only this helper, so
    // the calling test carries on with its next line.
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, kind);
    EXPECT_EQ(got->screen, at);
  }
};

TEST_F(DeviceEvents, TheMouseIsThePointerInOutputPixels) {
  scale = {2, 2};  // a high-DPI screen: window points are two pixels
  expect(mouseMotion(10, 20), Kind::PointerMove, {20, 40});
  expect(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), Kind::PointerDown, {200, 400});
  EXPECT_TRUE(reader.pressed());
  expect(mouseMotion(110, 210), Kind::PointerMove, {220, 420});
  expect(mouseButton(SDL_MOUSEBUTTONUP, 120, 220), Kind::PointerUp, {240, 440});
  EXPECT_FALSE(reader.pressed());
  EXPECT_FALSE(read(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)));
  EXPECT_FALSE(read(mouseButton(SDL_MOUSEBUTTONUP, 1, 1))) << "a release with no press";
}

TEST_F(DeviceEvents, TheFirstFingerIsThePointerAndSDLsMouseCopiesOfTouchesAreIgnored) {
  expect(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Kind::PointerDown, {300, 250});
  EXPECT_FALSE(read(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 250, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(read(mouseMotion(300, 260, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(read(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f))) << "a second finger is not a pointer";
  EXPECT_FALSE(read(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)));
  EXPECT_FALSE(read(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5))) << "nor is the mouse while a finger is down";
  expect(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), Kind::PointerMove, {300, 500});
  EXPECT_FALSE(read(finger(SDL_FINGERUP, 8, 0.2f, 0.2f)));
  // The far corner maps to the full output size, {600, 1000}, with no clamp to the last pixel.
  expect(finger(SDL_FINGERUP, 7, 1, 1), Kind::PointerUp, {600, 1000});
  // Finger 8 was ignored while finger 7 held the pointer. With 7 lifted, a new press by 8 is taken
  // as the pointer.
  expect(finger(SDL_FINGERDOWN, 8, 0, 0), Kind::PointerDown, {0, 0});
}

TEST_F(DeviceEvents, EscapeAndTheAndroidBackButtonAreTheBackKeyOncePerPress) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    const auto e = read(key(k));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Kind::Back);
    EXPECT_FALSE(read(key(k, 1))) << "held keys repeat; the back key does not";
  }
  EXPECT_FALSE(read(key(SDLK_SPACE)));
}

TEST_F(DeviceEvents, GoingAwayAndComingBackAreReportedOnce) {
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  EXPECT_EQ(read(e)->kind, Kind::Background);
  e.type = SDL_APP_DIDENTERFOREGROUND;
  EXPECT_EQ(read(e)->kind, Kind::Foreground);
  // The app events above ended in the foreground, so minimising counts as a new departure and is
  // reported.
  EXPECT_EQ(read(windowEvent(SDL_WINDOWEVENT_MINIMIZED))->kind, Kind::Background);
  EXPECT_FALSE(read(windowEvent(SDL_WINDOWEVENT_MINIMIZED)));
  EXPECT_EQ(read(windowEvent(SDL_WINDOWEVENT_RESTORED))->kind, Kind::Foreground);
  EXPECT_FALSE(read(windowEvent(SDL_WINDOWEVENT_RESTORED))) << "restoring a window that was not minimised";
  e.type = SDL_QUIT;
  EXPECT_EQ(read(e)->kind, Kind::Quit);
}

TEST_F(DeviceEvents, LosingFocusMidPressReleasesThePointerWhereItWas) {
  EXPECT_FALSE(read(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
  read(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40));
  read(mouseMotion(50, 60));
  // A focus event carries no position. The reader supplies the last one it saw, the motion to {50,
  // 60} and not the press at {30, 40}, and ends the press itself, so the real release that follows
  // yields nothing.
  expect(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Kind::PointerUp, {50, 60});
  EXPECT_FALSE(reader.pressed());
  EXPECT_FALSE(read(mouseButton(SDL_MOUSEBUTTONUP, 50, 60))) << "already released";
}

}  // namespace
}  // namespace pimble
