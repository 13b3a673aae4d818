#pragma once
// The game's two advertisements: a banner along the top and a full-screen ad between scenes.
// Both are made once by the first MyAdsManager to be created and are shared by every later
// scene through class-level operations, so no component needs a reference to an instance. The
// component itself lives in the boot scene only.
//
// Class-level here means the engine's class state: one per engine, which is one per process in
// the game, and a fresh one for every engine a test makes.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class BannerView;
class Engine;
class InterstitialAd;

// Every request the game builds is empty: no keywords, test devices, extras or targeting.
struct AdRequest {};

class MyAdsManager : public Component {
 public:
  static void describe(ClassBuilder<MyAdsManager>& c);

  // Build settings holding the two ad-unit identifiers (data/settings.json).
  static constexpr const char* kBannerSetting = "bannerAdUnit";
  static constexpr const char* kInterstitialSetting = "interstitialAdUnit";

  struct ClassState {
    std::string BANNERID;
    std::string INTERSTITITALID;
    std::string myURL = "market://search?q=pub:Vantrell+Studio";
    std::shared_ptr<BannerView> bannerView;  // present once the ads are created
    std::shared_ptr<AdRequest> request;
    std::shared_ptr<InterstitialAd> interstitial;  // the current one; replaced after each close
    int numAdsShow = 0;  // gates the full-screen ad (at most 3); nothing advances it yet
  };
  static ClassState& state(Engine& engine);

  // Class-level operations. Showing and hiding reach the advertising service only on a real
  // device (not in the authoring preview) and only once the ads exist.
  static void ShowBanner(Engine& engine);
  static void HideBanner(Engine& engine);
  static void ShowInterStitial(Engine& engine);
  static int GetNumAdsShow(Engine& engine);
  static void ShowMoreGame(Engine& engine);
  // The current full-screen ad reports itself loaded (the loading screens ask).
  static bool InterstitialLoaded(Engine& engine);

  // Runs when a full-screen ad closes: a new one replaces it and starts loading. Class-level,
  // because the ad usually closes long after the boot scene (and this component) has gone.
  static void HandleInterstitialClosed(Engine& engine);

  // Loads "Home"; for scene data to call by name.
  void NextScreen();

  void awake() override;
  void start() override;

 private:
  static void createInterstitial(Engine& engine);
};

}  // namespace pimble
