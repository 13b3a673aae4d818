/*
 * Plays the part of an ad network with timers and a journal. Creating an ad hands the game the
 * owning pointer and keeps a weak one here; update then walks the ads still alive and counts down
 * their loads and, for a full-screen ad, the time until it closes. Requests and their outcomes are
 * recorded through the Shared block. onClosed handlers run only from update or closeNow, and they
 * may call back into the service.
 */
#include "engine/services/scripted_ads.h"

#include <algorithm>
#include <cmath>

namespace pimble {

// Owned jointly by the service and its ads. The journal is held by reference, so it must outlive
// the service and also any ad the game still keeps.
struct ScriptedAds::Shared {
  Journal& journal;
  std::optional<double> loadDelay;
  std::function<double()> now;
  double closeAfter = kDefaultCloseAfterSeconds;

  void record(std::string text) { journal.ads.push_back({now ? now() : 0.0, std::move(text)}); }
};

namespace {

// A load in flight counts down by real time; none at all while the delay is "never".
struct PendingLoad {
  std::optional<double> remaining;
  bool loaded = false;

  void request(const std::optional<double>& delay) {
    // A repeated request changes nothing: a finished load stays finished, and one in flight keeps
    // its countdown instead of starting over.
    if (loaded || remaining || !delay) return;
    remaining = *delay;
  }
  // True on the update that finishes the load.
  bool advance(double seconds) {
    if (!remaining) return false;
    *remaining -= seconds;
    // With a delay of 1.0 and updates of 0.4, remaining goes 0.6, 0.2, -0.2, so the third update
    // finishes the load. A delay of 0 finishes on the next update, even one of zero seconds.
    if (*remaining > 0) return false;
    remaining.reset();
    loaded = true;
    return true;
  }
};

const char* sizeName(AdSize size) {
  switch (size) {
    case AdSize::SmartBanner: return "smart";
  }
  return "unknown";
}

const char* positionName(AdPosition position) { return position == AdPosition::Top ? "top" : "bottom"; }

}  // namespace

class ScriptedAds::Banner : public BannerView {
 public:
  explicit Banner(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void load() override {
    shared_->record("banner.load");
    load_.request(shared_->loadDelay);
  }
  void show() override {
    shared_->record("banner.show");
    hidden_ = false;
  }
  void hide() override {
    shared_->record("banner.hide");
    hidden_ = true;
  }
  // Loading and hiding are independent: a banner hidden before its load ends stays off the screen
  // once loaded, until show is called.
  bool visible() const override { return load_.loaded && !hidden_; }

  void advance(double seconds) {
    if (load_.advance(seconds)) shared_->record("banner.loaded");
  }

 private:
  std::shared_ptr<Shared> shared_;
  PendingLoad load_;
  bool hidden_ = false;
};

class ScriptedAds::Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void load() override {
    shared_->record("interstitial.load");
    load_.request(shared_->loadDelay);
  }
  bool isLoaded() const override { return load_.loaded; }
  void show() override {
    if (!load_.loaded) {
      shared_->record("interstitial.show (not loaded)");
      return;
    }
    shared_->record("interstitial.show");
    // One load pays for one show. Clearing the flag here also lets the game load the next ad while
    // this one is still open.
    load_.loaded = false;
    closeIn_ = shared_->closeAfter;
  }

  bool open() const { return closeIn_.has_value(); }
  void advance(double seconds) {
    if (load_.advance(seconds)) shared_->record("interstitial.loaded");
    if (!closeIn_) return;
    *closeIn_ -= seconds;
    if (*closeIn_ <= 0) close();
  }
  void close() {
    if (!closeIn_) return;
    // Cleared before the handler runs, so open() is already false inside it and a nested
    // closeNow() cannot close this ad a second time.
    closeIn_.reset();
    shared_->record("interstitial.closed");
    // A copy: the handler may replace onClosed or drop this ad.
    if (auto handler = onClosed) handler();
  }

 private:
  std::shared_ptr<Shared> shared_;
  PendingLoad load_;
  std::optional<double> closeIn_;  // set while the ad is on screen
};

ScriptedAds::ScriptedAds(Journal& journal, std::optional<double> loadDelaySeconds, std::function<double()> now)
    : shared_(std::make_shared<Shared>(Shared{journal, std::nullopt, std::move(now)})) {
  // A delay that is not a number never finishes; a negative one finishes on the next update.
  if (loadDelaySeconds && !std::isnan(*loadDelaySeconds)) shared_->loadDelay = std::max(0.0, *loadDelaySeconds);
}

ScriptedAds::~ScriptedAds() = default;

std::shared_ptr<BannerView> ScriptedAds::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
  shared_->record("banner.create " + unitId + " " + sizeName(size) + " " + positionName(position));
  auto banner = std::make_shared<Banner>(shared_);
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> ScriptedAds::createInterstitial(const std::string& unitId) {
  shared_->record("interstitial.create " + unitId);
  auto ad = std::make_shared<Interstitial>(shared_);
  interstitials_.push_back(ad);
  return ad;
}

// Returns owning pointers in a separate vector, so a handler that creates an ad may grow
// interstitials_ without disturbing the caller's loop. Such a new ad gets its first advance in the
// next update.
std::vector<std::shared_ptr<ScriptedAds::Interstitial>> ScriptedAds::liveInterstitials() {
  std::erase_if(interstitials_, [](const auto& weak) { return weak.expired(); });
  std::vector<std::shared_ptr<Interstitial>> live;
  for (const auto& weak : interstitials_)
    if (auto ad = weak.lock()) live.push_back(std::move(ad));
  return live;
}

void ScriptedAds::update(float realSeconds) {
  // A negative, infinite or NaN frame time counts as zero, so countdowns never run backwards or
  // turn into NaN.
  const double seconds = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0;
  std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : banners_)
    if (auto banner = weak.lock()) banner->advance(seconds);
  // Handlers run from here may create or drop ads, so this walks a snapshot that keeps them alive.
  for (const auto& ad : liveInterstitials()) ad->advance(seconds);
}

// Affects ads shown from now on; one already open keeps the time that show copied into closeIn_.
void ScriptedAds::setCloseAfterSeconds(double seconds) {
  // Infinity keeps ads open until closeNow().
  shared_->closeAfter = std::isnan(seconds) ? kDefaultCloseAfterSeconds : std::max(0.0, seconds);
}

double ScriptedAds::closeAfterSeconds() const { return shared_->closeAfter; }

void ScriptedAds::closeNow() {
  for (const auto& ad : liveInterstitials()) ad->close();
}

// An ad the game dropped while it was open no longer counts, because its weak pointer cannot be
// locked.
bool ScriptedAds::fullScreenAdOpen() const {
  return std::any_of(interstitials_.begin(), interstitials_.end(), [](const auto& weak) {
    auto ad = weak.lock();
    return ad && ad->open();
  });
}

}  // namespace pimble
