#pragma once
// An advertising backend driven by a script instead of a network: loads finish after a fixed
// delay of real time (or never), shown ads close by themselves after a while, and every call
// is written to the journal so tests and the headless dump can see what the game asked for.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/services/ads.h"
#include "engine/core/journal.h"

namespace pimble {

class ScriptedAds : public AdService {
 public:
  static constexpr double kDefaultCloseAfterSeconds = 2;

  // `loadDelaySeconds` empty: nothing ever loads. `now` stamps the journal entries.
  ScriptedAds(Journal& journal, std::optional<double> loadDelaySeconds, std::function<double()> now);
  ~ScriptedAds() override;
  ScriptedAds(const ScriptedAds&) = delete;
  ScriptedAds& operator=(const ScriptedAds&) = delete;

  // Banners start unhidden and appear once loaded, as real ones do; hide()/show() toggle them.
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  void update(float realSeconds) override;
  bool coversGame() const override { return fullScreenAdOpen(); }

  // How long a shown full-screen ad stays open before it closes by itself (infinity: until closeNow).
  void setCloseAfterSeconds(double seconds);
  double closeAfterSeconds() const;
  // Closes every open full-screen ad at once, firing their onClosed.
  void closeNow();
  bool fullScreenAdOpen() const;

 private:
  struct Shared;  // journal, clock and settings, shared with the ads so they may outlive the service
  class Banner;
  class Interstitial;
  std::vector<std::shared_ptr<Interstitial>> liveInterstitials();

  std::shared_ptr<Shared> shared_;
  // Weak: an ad the game lets go of stops loading and never fires.
  std::vector<std::weak_ptr<Banner>> banners_;
  std::vector<std::weak_ptr<Interstitial>> interstitials_;
};

}  // namespace pimble
