#pragma once
// Touches over ads belong to the ads, as they would to the ad views on a phone: while a
// full-screen ad is open every press and the back key go to it (a press and release on its
// close button, or the back key, close it), and presses on a banner never reach the game.
// A press the game received keeps going to the game until it is released.
#include "engine/core/math.h"
#include "device/sdl/device_events.h"

namespace pimble {

class AdScreen;

class AdTouchGuard {
 public:
  // True when the ads take the event; the game must not see it.
  bool take(const DeviceEvent& event, AdScreen& ads, const Rect& viewport);

 private:
  enum class Owner { None, Game, Ads };
  Owner owner_ = Owner::None;
  bool onClose_ = false;  // the ads' press began on the close button
};

}  // namespace pimble
