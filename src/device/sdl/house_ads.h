#pragma once
// The desktop's advertising backend: house ads for the maker's own games. It behaves like a
// network service towards the game (loads finish a moment after they are asked for, a shown
// full-screen ad stays until the person closes it, every event arrives from update()), and
// tells the front end what to draw through AdScreen.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads.h"
#include "device/sdl/ad_screen.h"

namespace pimble {

// Pictures of the maker's games, as data paths.
struct HouseAdPictures {
  std::vector<std::string> banners;     // strips 6 × 1 units
  std::vector<std::string> fullScreen;  // portrait pictures 6 × 10 units
};

// art/ads/banner_*.{svg,png} and art/ads/house_*.{svg,png} under the data folder, sorted.
HouseAdPictures findHouseAdPictures(const std::string& dataDir);

class HouseAds : public AdService, public AdScreen {
 public:
  static constexpr double kDefaultLoadSeconds = 1.0;

  explicit HouseAds(HouseAdPictures pictures, double loadSeconds = kDefaultLoadSeconds);
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  // Banners start unhidden and appear once loaded, as network ones do.
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  void update(float realSeconds) override;

  std::vector<ShownBanner> shownBanners() const override;
  std::optional<std::string> shownFullScreen() const override;
  bool coversGame() const override { return shownFullScreen().has_value(); }
  void requestClose() override;

 private:
  class Banner;
  class FullScreen;
  struct Shared;  // pictures, load time and the picture rotation, shared with the ads

  std::shared_ptr<Shared> shared_;
  // Weak, as with a network service: an ad the game lets go of stops loading, leaves the
  // screen and never fires.
  std::vector<std::weak_ptr<Banner>> banners_;
  std::vector<std::weak_ptr<FullScreen>> fullScreens_;
};

}  // namespace pimble
