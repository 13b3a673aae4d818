#include "ads/my_ads_manager.h"

#include "engine/services/ads.h"
#include "engine/core/build_settings.h"
#include "engine/services/device_services.h"
#include "engine/scene/engine.h"

namespace pimble {

void MyAdsManager::describe(ClassBuilder<MyAdsManager>& c) { c.method("NextScreen", &MyAdsManager::NextScreen).opens({"Home"}); }

MyAdsManager::ClassState& MyAdsManager::state(Engine& engine) { return engine.classState<ClassState>(); }

void MyAdsManager::awake() {
  ClassState& s = state(engine());
  if (s.bannerView) return;  // a second manager (the boot scene entered again) makes nothing
  s.BANNERID = engine().settings().text(kBannerSetting);
  s.INTERSTITITALID = engine().settings().text(kInterstitialSetting);
  s.bannerView = engine().ads().createBanner(s.BANNERID, AdSize::SmartBanner, AdPosition::Top);
  s.request = std::make_shared<AdRequest>();
  if (s.bannerView) s.bannerView->load();
  createInterstitial(engine());
}

void MyAdsManager::start() { HideBanner(engine()); }

void MyAdsManager::createInterstitial(Engine& engine) {
  ClassState& s = state(engine);
  s.interstitial = engine.ads().createInterstitial(s.INTERSTITITALID);
  if (!s.interstitial) return;
  // The ad lives in the engine's class state and only its service fires it, so the engine is
  // alive whenever this runs.
  s.interstitial->onClosed = [&engine] { HandleInterstitialClosed(engine); };
  // Each load is asked with a new empty request; the service's load takes nothing more.
  s.interstitial->load();
}

void MyAdsManager::HandleInterstitialClosed(Engine& engine) {
  createInterstitial(engine);  // the closed ad is simply dropped
  engine.log("close called");
}

void MyAdsManager::ShowBanner(Engine& engine) {
  ClassState& s = state(engine);
  if (engine.device().isDevice() && s.bannerView) s.bannerView->show();
}

void MyAdsManager::HideBanner(Engine& engine) {
  ClassState& s = state(engine);
  if (engine.device().isDevice() && s.bannerView) s.bannerView->hide();
}

void MyAdsManager::ShowInterStitial(Engine& engine) {
  ClassState& s = state(engine);
  if (!engine.device().isDevice() || s.numAdsShow > 3) return;
  if (s.interstitial && s.interstitial->isLoaded()) s.interstitial->show();
}

int MyAdsManager::GetNumAdsShow(Engine& engine) { return state(engine).numAdsShow; }

bool MyAdsManager::InterstitialLoaded(Engine& engine) {
  const ClassState& s = state(engine);
  return s.interstitial && s.interstitial->isLoaded();
}

void MyAdsManager::ShowMoreGame(Engine& engine) { engine.openUrl(state(engine).myURL); }

void MyAdsManager::NextScreen() { engine().loadScene("Home"); }

}  // namespace pimble
