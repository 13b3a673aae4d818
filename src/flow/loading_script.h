#pragma once
// The policy-driven loading screen. It copies the flow, its length and the second from which it
// tries the full-screen ad from the LoadRemotePolicy on "LoadAdsApp", then runs one of three
// flows:
//   1: the ad first (the canvas hidden meanwhile), then the loading animation for loadTime counts;
//   2: the loading animation, leaving at loadTime counts, or from showTime on as soon as an ad
//      is loaded (with it);
//   3: the ad at once if loaded, no animation.
// Whenever it leaves with an ad, the scene change is asked for first and the ad right after, so
// the ad covers the change. Counts are whole seconds of game time.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class LoadingScript : public Component {
 public:
  static void describe(ClassBuilder<LoadingScript>& c);

  void Next();
  void startCaseone();
  // The repeating counts of flows 1 and 2.
  void loadingCase();
  void doLoadingCount();

  void start() override;

  // The longest loading screen a child is kept on, whatever the policy says (0 and negative
  // lengths are kept: they leave at the first count).
  static constexpr int kLongestLoadSeconds = 10;

  int loadTimeForTests() const { return loadTime; }
  int showTimeForTests() const { return showTime; }
  int caseToUseForTests() const { return caseToUse; }
  int timeSpendForTests() const { return timeSpend; }

 private:
  // 2 / loadTime: a 2-second animation then lasts loadTime seconds. Not a usable speed for a
  // loadTime of 0 or less, which plays at normal speed.
  float animationSpeed() const;
  void startAnimation();
  bool adLoaded() const;
  void showAd();
  void flowOne();
  void flowTwo();
  void flowThree();

  int loadTime = 5;
  int showTime = 2;
  int caseToUse = 2;
  int timeSpend = -1;
  Handle<Object> canvasPause;
};

}  // namespace pimble
