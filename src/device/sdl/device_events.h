#pragma once
// SDL's events as the game's device events: one primary pointer (the mouse, or the first finger
// down until it lifts; SDL's mouse copies of touches are ignored), the back key (Escape, or the
// Android back button), quitting, and going to the background and back.
#include <optional>

#include <SDL.h>

#include "engine/core/math.h"

namespace pimble {

struct DeviceEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Back, Quit, Background, Foreground };
  Kind kind;
  Vec2 screen;  // output pixels, origin top-left (pointer events)
};

class DeviceEventReader {
 public:
  // `pixelsPerPoint`: output pixels per window coordinate (above 1 on high-DPI screens);
  // `output`: the output size in pixels, which finger positions (0..1) scale to.
  std::optional<DeviceEvent> read(const SDL_Event& event, Vec2 pixelsPerPoint, Vec2 output);

  bool pressed() const { return mousePressed_ || finger_.has_value(); }

 private:
  std::optional<DeviceEvent> pointer(DeviceEvent::Kind kind, Vec2 screen);

  bool mousePressed_ = false;
  std::optional<SDL_FingerID> finger_;
  bool minimised_ = false;
  Vec2 last_;
};

}  // namespace pimble
