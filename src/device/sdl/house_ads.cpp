/*
 * Plays the part of an ad network with picture files from the data folder, where loading is only a
 * countdown that update() moves on. HouseAds hands out shared ads and keeps weak references to
 * them, while the ads and HouseAds together own one Shared with the picture lists, the rotation
 * and the open full-screen ad. load() starts a countdown, a later update() ends it and picks the
 * picture, and the front end reads the result through shownBanners() and shownFullScreen().
 * requestClose() only marks the open ad; the next update() takes it off the screen and then calls
 * onClosed.
 */
#include "device/sdl/house_ads.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace pimble {
namespace {

// How often a visible banner shows the next picture, as network banners refresh.
constexpr double kBannerRefreshSeconds = 30;

// A load in flight counts down by real time.
struct Countdown {
  // Empty means no load is running; zero is a running load that ends at the next advance().
  std::optional<double> remaining;

  void start(double seconds) { remaining = seconds; }
  bool running() const { return remaining.has_value(); }
  // True on the update that runs it out.
  bool advance(double seconds) {
    if (!remaining) return false;
    *remaining -= seconds;
    // A 1.0 second load with steps of 0.4 leaves 0.6, then 0.2, then about -0.2, so the third step
    // returns true.
    if (*remaining > 0) return false;
    remaining.reset();
    return true;
  }
};

// A folder that cannot be opened sets `ec` and gives an empty list. Extensions are compared
// exactly, so ".PNG" is passed over.
std::vector<std::string> picturesNamed(const std::string& dataDir, const std::string& prefix) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/art/ads", ec)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file(ec) && name.rfind(prefix, 0) == 0 && (ext == ".svg" || ext == ".png"))
      found.push_back("art/ads/" + name);
  }
  // Directory order is unspecified, so sorting keeps the rotation the same from run to run. It
  // compares text: "banner_10.png" comes before "banner_2.png".
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

HouseAdPictures findHouseAdPictures(const std::string& dataDir) {
  return {picturesNamed(dataDir, "banner_"), picturesNamed(dataDir, "house_")};
}

struct HouseAds::Shared {
  HouseAdPictures pictures;
  double loadSeconds;
  size_t nextBanner = 0, nextFullScreen = 0;
  // Not owned: the ad's destructor clears it, so it does not point at an ad that is gone.
  const FullScreen* open = nullptr;  // the full-screen ad on screen

  // The maker's games take turns.
  std::string pick(const std::vector<std::string>& list, size_t& next) {
    if (list.empty()) return {};
    // The counter runs on and the remainder wraps it: three pictures go 0, 1, 2, 0. All ads of a
    // kind share one counter, so two banners loaded in turn get neighbouring pictures.
    return list[next++ % list.size()];
  }
};

class HouseAds::Banner : public BannerView {
 public:
  Banner(std::shared_ptr<Shared> shared, AdPosition position) : shared_(std::move(shared)), position_(position) {}

  void load() override {
    // Asking again during a load or after it changes nothing, so repeated calls cannot push the
    // end of the countdown back.
    if (!loaded_ && !loading_.running()) loading_.start(shared_->loadSeconds);
  }
  void show() override { hidden_ = false; }
  void hide() override { hidden_ = true; }
  bool visible() const override { return loaded_ && !hidden_; }

  void advance(double seconds) {
    if (loading_.advance(seconds)) {
      loaded_ = true;
      nextPicture();
    }
    // The && stops before the addition while the banner is hidden or unloaded, so only time on
    // screen counts towards the refresh.
    if (visible() && (shownFor_ += seconds) >= kBannerRefreshSeconds) nextPicture();
  }
  ShownBanner shown() const { return {position_, picture_}; }

 private:
  void nextPicture() {
    picture_ = shared_->pick(shared_->pictures.banners, shared_->nextBanner);
    shownFor_ = 0;
  }

  std::shared_ptr<Shared> shared_;
  AdPosition position_;
  Countdown loading_;
  bool loaded_ = false;
  bool hidden_ = false;
  double shownFor_ = 0;
  std::string picture_;
};

class HouseAds::FullScreen : public InterstitialAd {
 public:
  explicit FullScreen(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  ~FullScreen() override {
    // Without this check, dropping a waiting ad would take another one off the screen.
    if (shared_->open == this) shared_->open = nullptr;
  }

  void load() override {
    if (!loaded_ && !loading_.running()) loading_.start(shared_->loadSeconds);
  }
  bool isLoaded() const override { return loaded_; }
  void show() override {
    // One full-screen ad at a time; a second stays loaded for later.
    if (!loaded_ || shared_->open) return;
    // Each showing uses up the load; load() must run again before the next show().
    loaded_ = false;
    shared_->open = this;
  }

  bool open() const { return shared_->open == this; }
  const std::string& picture() const { return picture_; }
  void requestClose() { closeRequested_ = open(); }

  void advance(double seconds) {
    if (loading_.advance(seconds)) {
      loaded_ = true;
      picture_ = shared_->pick(shared_->pictures.fullScreen, shared_->nextFullScreen);
    }
    if (!closeRequested_) return;
    // Both the request and `open` are cleared before the handler runs, so the handler can already
    // show another loaded ad.
    closeRequested_ = false;
    if (!open()) return;
    shared_->open = nullptr;
    // A copy: the handler may replace onClosed or drop this ad.
    if (auto handler = onClosed) handler();
  }

 private:
  std::shared_ptr<Shared> shared_;
  Countdown loading_;
  bool loaded_ = false;
  bool closeRequested_ = false;
  std::string picture_;
};

// A negative load time becomes 0 and a NaN or infinite one becomes the default.
HouseAds::HouseAds(HouseAdPictures pictures, double loadSeconds)
    : shared_(std::make_shared<Shared>(
          Shared{std::move(pictures), std::isfinite(loadSeconds) ? std::max(0.0, loadSeconds) : kDefaultLoadSeconds})) {}

HouseAds::~HouseAds() = default;

std::shared_ptr<BannerView> HouseAds::createBanner(const std::string&, AdSize, AdPosition position) {
  auto banner = std::make_shared<Banner>(shared_, position);
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> HouseAds::createInterstitial(const std::string&) {
  auto ad = std::make_shared<FullScreen>(shared_);
  fullScreens_.push_back(ad);
  return ad;
}

void HouseAds::update(float realSeconds) {
  // A negative, NaN or infinite step counts as 0, which still lets close requests and zero-length
  // loads finish.
  const double seconds = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0;
  std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
  std::erase_if(fullScreens_, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : banners_)
    if (auto banner = weak.lock()) banner->advance(seconds);
  // Close handlers may create or drop ads, so this walks a snapshot that keeps them alive.
  std::vector<std::shared_ptr<FullScreen>> live;
  for (const auto& weak : fullScreens_)
    if (auto ad = weak.lock()) live.push_back(std::move(ad));
  // An ad created by a handler is not in the snapshot, so its countdown first moves at the next
  // update().
  for (const auto& ad : live) ad->advance(seconds);
}

std::vector<ShownBanner> HouseAds::shownBanners() const {
  std::vector<ShownBanner> shown;
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && banner->visible()) shown.push_back(banner->shown());
  return shown;
}

std::optional<std::string> HouseAds::shownFullScreen() const {
  for (const auto& weak : fullScreens_)
    if (auto ad = weak.lock(); ad && ad->open()) return ad->picture();
  return std::nullopt;
}

void HouseAds::requestClose() {
  for (const auto& weak : fullScreens_)
    if (auto ad = weak.lock(); ad && ad->open()) ad->requestClose();
}

}  // namespace pimble
