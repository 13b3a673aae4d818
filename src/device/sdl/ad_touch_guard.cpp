/*
 * Decides for each device event whether the ads or the game gets it. A press fixes the owner, the
 * moves that follow go to that owner, and the release clears it. Closing is only requested here;
 * AdScreen carries it out on its next update.
 */
#include "device/sdl/ad_touch_guard.h"

#include "device/sdl/ad_layout.h"
#include "device/sdl/ad_screen.h"

namespace pimble {

bool AdTouchGuard::take(const DeviceEvent& e, AdScreen& ads, const Rect& viewport) {
  using Kind = DeviceEvent::Kind;
  const bool fullScreen = ads.shownFullScreen().has_value();
  switch (e.kind) {
    case Kind::PointerDown: {
      bool overBanner = false;
      for (const ShownBanner& b : ads.shownBanners()) overBanner = overBanner || contains(bannerRect(viewport, b.position), e.screen);
      if (fullScreen || overBanner) {
        owner_ = Owner::Ads;
        onClose_ = fullScreen && contains(closeButtonHitRect(viewport), e.screen);
        return true;
      }
      owner_ = Owner::Game;
      return false;
    }
    case Kind::PointerMove:
      return owner_ == Owner::Ads || (owner_ == Owner::None && fullScreen);
    case Kind::PointerUp: {
      const Owner owner = owner_;
      owner_ = Owner::None;
      if (owner == Owner::Game) return false;
      // The full-screen ad is looked up afresh for each event, so a release after it has gone
      // requests nothing.
      if (owner == Owner::Ads && onClose_ && fullScreen && contains(closeButtonHitRect(viewport), e.screen))
        ads.requestClose();
      onClose_ = false;
      return true;
    }
    case Kind::Back:
      if (!fullScreen) return false;
      ads.requestClose();
      return true;
    default:
      return false;
  }
}

}  // namespace pimble
