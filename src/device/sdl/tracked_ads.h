#pragma once
// Puts another advertising backend (the headless runner's scripted one) on screen: it passes
// every call through unchanged and remembers where each banner goes, so a screenshot shows the
// house pictures wherever that backend reports an ad visible.
#include <functional>
#include <memory>
#include <vector>

#include "engine/services/ads.h"
#include "device/sdl/ad_screen.h"
#include "device/sdl/house_ads.h"

namespace pimble {

class TrackedAds : public AdService, public AdScreen {
 public:
  // `fullScreenOpen` tells whether the inner backend has a full-screen ad open; `closeAll`
  // closes it (either may be empty).
  TrackedAds(std::unique_ptr<AdService> inner, HouseAdPictures pictures, std::function<bool()> fullScreenOpen,
             std::function<void()> closeAll);

  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  void update(float realSeconds) override;
  bool coversGame() const override { return inner_->coversGame(); }

  std::vector<ShownBanner> shownBanners() const override;
  std::optional<std::string> shownFullScreen() const override;
  void requestClose() override;

 private:
  struct Placed {
    std::weak_ptr<BannerView> banner;
    AdPosition position;
  };
  std::unique_ptr<AdService> inner_;
  HouseAdPictures pictures_;
  std::function<bool()> fullScreenOpen_;
  std::function<void()> closeAll_;
  std::vector<Placed> banners_;
};

}  // namespace pimble
