#pragma once
// What the advertising backend has on screen, for the front end to draw and to route touches:
// the visible banners and the open full-screen ad.
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ads.h"

namespace pimble {

struct ShownBanner {
  AdPosition position;
  std::string picture;  // data path of its picture; empty draws a plain strip
};

class AdScreen {
 public:
  virtual ~AdScreen() = default;
  virtual std::vector<ShownBanner> shownBanners() const = 0;
  // The open full-screen ad's picture (data path, possibly empty), or nullopt when none is open.
  virtual std::optional<std::string> shownFullScreen() const = 0;
  // The person pressed the close button or the back key: the ad closes on the next update.
  virtual void requestClose() = 0;
};

}  // namespace pimble
