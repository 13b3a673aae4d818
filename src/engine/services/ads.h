#pragma once
// The advertising service: a banner and full-screen ads. On a desktop the house-ad backend
// shows the maker's own games; tests and headless runs use the scripted backend.
// Everything is asynchronous, as on the phone: loads finish and ads close during update(),
// never inside the call that asked for them.
#include <functional>
#include <memory>
#include <string>

namespace pimble {

enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

// A strip along the top or bottom edge of the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void load() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool visible() const = 0;
};

// A full-screen ad: load it ahead of time, show it at a break, carry on when it closes.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  // Does nothing unless the ad is loaded; showing uses the load up.
  virtual void show() = 0;
  // Fires once the person closes the ad (from the service's update, on the game's thread).
  std::function<void()> onClosed;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  // Advances loads in flight and open ads by real time (the engine calls this once per frame).
  virtual void update(float realSeconds) = 0;
  // True while a full-screen ad is in front of the game; the engine pauses the game meanwhile.
  virtual bool coversGame() const { return false; }
};

}  // namespace pimble
