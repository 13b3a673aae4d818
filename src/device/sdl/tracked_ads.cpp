/*
 * Creation and update calls go straight to the wrapped backend, and each banner it returns is also
 * noted with its position. The note is a weak pointer, so it never keeps a banner alive.
 * Full-screen ads are not noted: their state and their closing come from the two functions given
 * at construction.
 */
#include "device/sdl/tracked_ads.h"

namespace pimble {

TrackedAds::TrackedAds(std::unique_ptr<AdService> inner, HouseAdPictures pictures,
                       std::function<bool()> fullScreenOpen, std::function<void()> closeAll)
    : inner_(std::move(inner)),
      pictures_(std::move(pictures)),
      fullScreenOpen_(std::move(fullScreenOpen)),
      closeAll_(std::move(closeAll)) {}

std::shared_ptr<BannerView> TrackedAds::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
  std::shared_ptr<BannerView> banner = inner_->createBanner(unitId, size, position);
  // Dead notes are swept only when another banner is asked for; until then shownBanners() passes
  // over them because lock() fails.
  std::erase_if(banners_, [](const Placed& p) { return p.banner.expired(); });
  if (banner) banners_.push_back({banner, position});
  return banner;
}

std::shared_ptr<InterstitialAd> TrackedAds::createInterstitial(const std::string& unitId) {
  return inner_->createInterstitial(unitId);
}

void TrackedAds::update(float realSeconds) { inner_->update(realSeconds); }

std::vector<ShownBanner> TrackedAds::shownBanners() const {
  std::vector<ShownBanner> shown;
  const std::string picture = pictures_.banners.empty() ? std::string() : pictures_.banners.front();
  for (const Placed& p : banners_)
    if (auto banner = p.banner.lock(); banner && banner->visible()) shown.push_back({p.position, picture});
  return shown;
}

std::optional<std::string> TrackedAds::shownFullScreen() const {
  // Without the function no full-screen ad is ever reported. An open ad without a picture gives an
  // empty string, which is not the same as nullopt.
  if (!fullScreenOpen_ || !fullScreenOpen_()) return std::nullopt;
  return pictures_.fullScreen.empty() ? std::string() : pictures_.fullScreen.front();
}

void TrackedAds::requestClose() {
  if (closeAll_) closeAll_();
}

}  // namespace pimble
