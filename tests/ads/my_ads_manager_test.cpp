// The ad manager: both ads made once per engine whatever the number of managers, the preview
// that creates but never shows or hides, the full-screen ad replaced after each close, the
// counter's cap, and the class-level calls before any manager exists.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "flow/game_engine.h"

namespace pimble::testing {
namespace {

using Calls = std::vector<std::string>;

// Puts a manager on a new object of its own; the reference lets a test call its instance methods,
// as NextScreen below.
MyAdsManager& addManager(GameEngine& g, const std::string& name = "Ads") {
  return g.make(name).addComponent<MyAdsManager>();
}

TEST(MyAdsManager, MakesBothAdsOnceAndEveryManagerHidesTheBanner) {
  GameEngine g;
  addManager(g);
  addManager(g, "AdsAgain");  // the boot scene entered again
  g.frame();
  // Two managers, yet one creation and one load of each ad; the two hides at the end are one per
  // manager. The whole list is compared, so the order counts too.
  EXPECT_EQ(g.adCalls(), (Calls{"banner.create unit/banner smart top", "banner.load", "interstitial.create unit/full",
                                "interstitial.load", "banner.hide", "banner.hide"}));
  EXPECT_EQ(MyAdsManager::state(g.e()).BANNERID, "unit/banner");
  EXPECT_NE(MyAdsManager::state(g.e()).request, nullptr);
}

TEST(MyAdsManager, PreviewCreatesTheAdsButNeverShowsOrHidesThem) {
  for (bool device : {true, false}) {
    // A load time of 0 lets the short run below finish the loading, so the shows that follow are
    // not held back by an unready ad.
    GameEngine g({.device = device, .adLoadSeconds = 0});
    addManager(g);
    g.run(0.1);
    ASSERT_TRUE(MyAdsManager::InterstitialLoaded(g.e()));
    MyAdsManager::ShowBanner(g.e());
    MyAdsManager::HideBanner(g.e());
    MyAdsManager::ShowInterStitial(g.e());
    const Calls made = {"banner.create unit/banner smart top", "banner.load", "interstitial.create unit/full",
                        "interstitial.load"};
    Calls expected = made;
    // On a device the first hide is the manager's own at start-up; the other three entries answer
    // the three calls above in order. The preview adds nothing to the creation and loading.
    if (device) expected.insert(expected.end(), {"banner.hide", "banner.show", "banner.hide", "interstitial.show"});
    Calls seen = g.adCalls();
    // Load reports are dropped, so their place in the list does not matter. A refused show ends in
    // "loaded)" with the bracket, so it would stay and fail the comparison.
    std::erase_if(seen, [](const std::string& c) { return c.ends_with("loaded"); });
    EXPECT_EQ(seen, expected) << (device ? "device" : "preview");
  }
}

TEST(MyAdsManager, FullScreenAdShowsOnlyWhenLoadedAndUnderTheCap) {
  GameEngine g({.adLoadSeconds = 1});
  addManager(g);
  g.frame();
  MyAdsManager::ShowInterStitial(g.e());  // still loading: nothing, and nothing later either
  // The load takes 1 s, so by 1.5 s a request that had been kept for later would have shown up.
  g.run(1.5);
  EXPECT_EQ(g.adCallCount("interstitial.show"), 0u);
  EXPECT_EQ(g.adCallCount("interstitial.show (not loaded)"), 0u);
  // The two sides of the cap: a count of 4 blocks a loaded ad, a count of 3 lets it through.
  MyAdsManager::state(g.e()).numAdsShow = 4;
  MyAdsManager::ShowInterStitial(g.e());
  EXPECT_EQ(g.adCallCount("interstitial.show"), 0u);
  MyAdsManager::state(g.e()).numAdsShow = 3;
  MyAdsManager::ShowInterStitial(g.e());
  EXPECT_EQ(g.adCallCount("interstitial.show"), 1u);
  // Showing does not raise the count by itself; it is still the 3 set above.
  EXPECT_EQ(MyAdsManager::GetNumAdsShow(g.e()), 3);
}

TEST(MyAdsManager, AClosedAdIsReplacedByANewLoadingOneEvenAfterTheBootSceneHasGone) {
  GameEngine g({.adLoadSeconds = 0.5});
  Object& boot = g.make("Ads");
  boot.addComponent<MyAdsManager>();
  g.run(1);
  // The manager goes before the ad is shown, so the replacement must come from state that hangs on
  // the engine and not on the component.
  g.e().destroy(&boot);
  g.frame();
  const auto first = MyAdsManager::state(g.e()).interstitial;
  MyAdsManager::ShowInterStitial(g.e());
  // Stops 0.1 s after the close, when the new ad has been created and told to load but needs 0.5
  // s; the 0.6 s run further down covers the rest.
  g.run(ScriptedAds::kDefaultCloseAfterSeconds + 0.1);
  EXPECT_TRUE(g.logged("close called"));
  EXPECT_NE(MyAdsManager::state(g.e()).interstitial, first);
  EXPECT_EQ(g.adCallCount("interstitial.create unit/full"), 2u);
  EXPECT_EQ(g.adCallCount("interstitial.load"), 2u);
  g.run(0.6);
  EXPECT_TRUE(MyAdsManager::InterstitialLoaded(g.e()));
}

TEST(MyAdsManager, ClassCallsBeforeAnyManagerDoNothingButTheStoreLinkOpens) {
  GameEngine g;
  MyAdsManager::ShowBanner(g.e());
  MyAdsManager::HideBanner(g.e());
  MyAdsManager::ShowInterStitial(g.e());
  EXPECT_FALSE(MyAdsManager::InterstitialLoaded(g.e()));
  // No manager has run, so there are no ads to act on and not even a refused call is recorded.
  EXPECT_TRUE(g.adCalls().empty());
  MyAdsManager::ShowMoreGame(g.e());
  ASSERT_EQ(g.device->opened.size(), 1u);
  EXPECT_EQ(g.device->opened[0], "market://search?q=pub:Vantrell+Studio");
}

TEST(MyAdsManager, NextScreenOpensHome) {
  GameEngine g;
  addManager(g).NextScreen();
  // The request is read after a frame has passed.
  g.frame();
  EXPECT_EQ(g.lastRequestedScene(), "Home");
}

}  // namespace
}  // namespace pimble::testing
