/*
 * Turns each SDL event into at most one device event, folding mouse and touch into a single
 * pointer. The first button or finger down holds the pointer, and other presses are dropped until
 * it is released. State kept between calls pairs presses with releases and minimising with
 * restoring, so read must be given the events in the order they arrive.
 */
#include "device/sdl/device_events.h"

namespace pimble {

std::optional<DeviceEvent> DeviceEventReader::pointer(DeviceEvent::Kind kind, Vec2 screen) {
  // Remembered for the release made up when the window loses focus, since that event carries no
  // position.
  last_ = screen;
  return DeviceEvent{kind, screen};
}

std::optional<DeviceEvent> DeviceEventReader::read(const SDL_Event& e, Vec2 scale, Vec2 output) {
  using Kind = DeviceEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || pressed()) return std::nullopt;
      mousePressed_ = true;
      return pointer(Kind::PointerDown, {float(e.button.x) * scale.x, float(e.button.y) * scale.y});
    case SDL_MOUSEMOTION:
      // Moves pass without a button held, but not while a finger has the pointer.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) return std::nullopt;
      return pointer(Kind::PointerMove, {float(e.motion.x) * scale.x, float(e.motion.y) * scale.y});
    case SDL_MOUSEBUTTONUP:
      // A release with no press on record is dropped, such as the real one that follows a release
      // already made up at focus loss.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mousePressed_)
        return std::nullopt;
      mousePressed_ = false;
      return pointer(Kind::PointerUp, {float(e.button.x) * scale.x, float(e.button.y) * scale.y});
    case SDL_FINGERDOWN:
      if (pressed()) return std::nullopt;  // a second finger is not a pointer
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window: 0.5 across an output 1080 wide is
      // 540.
      return pointer(Kind::PointerDown, {e.tfinger.x * output.x, e.tfinger.y * output.y});
    case SDL_FINGERMOTION:
      if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
      return pointer(Kind::PointerMove, {e.tfinger.x * output.x, e.tfinger.y * output.y});
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId) return std::nullopt;
      finger_.reset();
      return pointer(Kind::PointerUp, {e.tfinger.x * output.x, e.tfinger.y * output.y});
    case SDL_KEYDOWN:
      // A held key repeats its down event; only the first counts as Back.
      if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        return DeviceEvent{Kind::Back, {}};
      return std::nullopt;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return DeviceEvent{Kind::Quit, {}};
    case SDL_APP_WILLENTERBACKGROUND:
      return DeviceEvent{Kind::Background, {}};
    case SDL_APP_DIDENTERFOREGROUND:
      return DeviceEvent{Kind::Foreground, {}};
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          if (minimised_) return std::nullopt;
          minimised_ = true;
          return DeviceEvent{Kind::Background, {}};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          // A window can be shown or maximised without having been minimised, so only the first of
          // these after a minimise reports Foreground.
          if (!minimised_) return std::nullopt;
          minimised_ = false;
          return DeviceEvent{Kind::Foreground, {}};
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A press the window will never see released would leave the game holding it.
          if (!pressed()) return std::nullopt;
          mousePressed_ = false;
          finger_.reset();
          return DeviceEvent{Kind::PointerUp, last_};
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

}  // namespace pimble
