// The loading screens: the care scene each "Scene" value opens, the simple screen that leaves
// on its animation's call, and the three policy-driven flows with their timings with and
// without a loaded full-screen ad.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "flow/care_scenes.h"
#include "flow/game_engine.h"
#include "flow/loading.h"
#include "flow/loading_script.h"
#include "engine/animation/animation.h"
#include "policy/load_remote_policy.h"

namespace pimble::testing {
namespace {

TEST(CareScenes, SceneValueNamesTheCareSceneAndFiveIsReady) {
  const std::pair<int, const char*> table[] = {{0, "Play0"}, {1, "Play1"}, {4, "Play4"}, {5, "Ready5"},
                                               {6, "Play6"}, {8, "Play8"}};
  for (const auto& [value, scene] : table) EXPECT_EQ(careSceneFor(value), scene);
  EXPECT_EQ(careSceneFor(-1), std::nullopt);
  EXPECT_EQ(careSceneFor(9), std::nullopt);

  GameEngine g;
  openStoredCareScene(g.e());  // never written: Play0
  g.setPref("Scene", 12);
  openStoredCareScene(g.e());  // no writer makes 12: back to the level map
  g.frame();
  EXPECT_EQ(g.lastRequestedScene(), "SelectLevel");
  EXPECT_TRUE(g.logged("Scene 12 names no care scene; opening SelectLevel"));
}

// The loading scene as the data builds it, entered a moment after the boot scene made the ads.
struct LoadingScene : GameEngine {
  LoadRemotePolicy* policy;
  Animator* front;
  Object* canvas;

  explicit LoadingScene(GameEngineOptions o = {}) : GameEngine(o) {
    setPref("Scene", 1);
    make("Ads").addComponent<MyAdsManager>();
    Object& app = make("LoadAdsApp");
    policy = &app.addComponent<LoadRemotePolicy>();
    front = &make("LoadingFront").addComponent<Animator>();
    canvas = &make("Canvas");
    frame();
  }
  // Starts the screen and returns the seconds until it asked for a scene (-1: not within `limit`).
  template <class Screen>
  double leave(double limit = 10) {
    make("Loader").addComponent<Screen>();
    const double from = e().time().time;
    for (double waited = 0; waited < limit; waited += 1.0 / 60) {
      frame();
      if (!requestedScenes().empty()) return e().time().time - from;
    }
    return -1;
  }
};

TEST(Loading, LeavesOnItsCallWithTheAdWhenLoadedAndWithoutItOtherwise) {
  for (bool adReady : {true, false}) {
    LoadingScene s({.adLoadSeconds = adReady ? std::optional<double>(0) : std::nullopt});
    s.setPref("Scene", 5);
    auto& screen = s.make("Loader").addComponent<Loading>();
    s.frame();
    EXPECT_EQ(s.adCalls().back(), "banner.hide");
    screen.ShowInterStitial();
    EXPECT_EQ(s.adCallCount("interstitial.show"), adReady ? 1u : 0u);
    EXPECT_TRUE(s.requestedScenes().empty()) << "leaves 0.01 s later";
    s.frame();
    if (adReady) {
      // The game is paused behind the ad, so the screen leaves once the ad has closed.
      EXPECT_TRUE(s.requestedScenes().empty()) << "left behind the ad";
      s.run(ScriptedAds::kDefaultCloseAfterSeconds);
      s.frame();
    }
    EXPECT_EQ(s.requestedScenes(), (std::vector<std::string>{"Ready5"}));
  }
}

struct FlowCase {
  const char* name;
  int caseToUse, loadTime, showTime;
  std::optional<double> adLoad;  // seconds after the ads were made; 0: loaded before the screen
  double leavesAfter;
  bool adShown;
  float speed;  // of the loading animation at the end; 0: never started
};

const FlowCase kFlows[] = {
    {"flow 2, no ad", 2, 5, 2, std::nullopt, 5, false, 0.4f},
    {"flow 2, ad ready", 2, 5, 2, 0, 2, true, 0.4f},
    {"flow 2, ad loads during the last count", 2, 5, 2, 4.6, 5, true, 0.4f},
    {"flow 2, other times", 2, 4, 1, 0, 1, true, 0.5f},
    {"flow 2, no loading time, no ad", 2, 0, 2, std::nullopt, 0, false, 1},
    {"flow 2, no loading time, ad ready", 2, 0, 2, 0, 0, true, 1},
    {"unknown flow runs flow 2", 7, 5, 2, std::nullopt, 5, false, 0.4f},
    {"flow 1, no ad", 1, 5, 2, std::nullopt, 5, false, 0.4f},
    {"flow 1, ad ready", 1, 5, 2, 0, 5.5, true, 0.4f},
    {"flow 1, negative loading time", 1, -2, 2, std::nullopt, 1, false, 1},
    {"flow 1, a length no child waits for", 1, 2147483647, 2, std::nullopt, 10, false, 0.2f},
    {"flow 2, a length no child waits for", 2, 2147483647, 2, std::nullopt, 10, false, 0.2f},
    {"flow 3, no ad", 3, 5, 2, std::nullopt, 0, false, 0},
    {"flow 3, ad ready", 3, 5, 2, 0, 0, true, 0},
};

TEST(LoadingScript, EachFlowLeavesOnTimeWithTheAdWhenItIsLoaded) {
  for (const FlowCase& c : kFlows) {
    LoadingScene s({.adLoadSeconds = c.adLoad});
    s.policy->caseToUse = c.caseToUse;
    s.policy->loadTime = c.loadTime;
    s.policy->showTime = c.showTime;
    const double left = s.leave<LoadingScript>(12);
    EXPECT_NEAR(left, c.leavesAfter, 0.05) << c.name;
    EXPECT_EQ(s.adCallCount("interstitial.show"), c.adShown ? 1u : 0u) << c.name;
    EXPECT_EQ(s.lastRequestedScene(), "Play1") << c.name;
    EXPECT_EQ(s.front->enabled(), c.speed != 0) << c.name;
    if (c.speed != 0) {
      EXPECT_FLOAT_EQ(s.front->speed, c.speed) << c.name;
    }
    EXPECT_EQ(s.canvas->activeSelf(), c.caseToUse != 3) << c.name;
    s.run(3);
    EXPECT_EQ(s.adCallCount("interstitial.show"), c.adShown ? 1u : 0u) << c.name << ": the counting stopped";
  }
}

TEST(LoadingScript, CopiesThePolicyAndStartsFromItsOwnValuesWithoutIt) {
  LoadingScene s;
  s.policy->loadTime = 3;
  auto& screen = s.make("Loader").addComponent<LoadingScript>();
  s.frame();
  EXPECT_EQ(screen.loadTimeForTests(), 3);
  EXPECT_EQ(screen.showTimeForTests(), 2);
  EXPECT_EQ(screen.caseToUseForTests(), 2);
  EXPECT_EQ(screen.timeSpendForTests(), 0);

  LoadingScene endless;
  endless.policy->loadTime = 3600;
  auto& cut = endless.make("Loader").addComponent<LoadingScript>();
  endless.frame();
  EXPECT_EQ(cut.loadTimeForTests(), 10);
  EXPECT_TRUE(endless.logged("loading screen: 3600 s cut to 10 s"));

  GameEngine bare;  // no "LoadAdsApp", no ad manager, no animation, no canvas
  bare.make("Loader").addComponent<LoadingScript>();
  bare.run(5.05);
  EXPECT_EQ(bare.lastRequestedScene(), "Play0");
  EXPECT_TRUE(bare.logged("Done Loading"));
}

TEST(LoadingScript, FlowOneHidesTheCanvasWhileTheAdOpensAndLogsItsCounts) {
  LoadingScene s({.adLoadSeconds = 0});
  s.policy->caseToUse = 1;
  s.policy->loadTime = 2;
  s.make("Loader").addComponent<LoadingScript>();
  s.frame();
  EXPECT_FALSE(s.canvas->activeSelf());
  EXPECT_FALSE(s.front->enabled()) << "the animation stands still behind the ad";
  s.run(ScriptedAds::kDefaultCloseAfterSeconds);  // the game is paused until the ad closes by itself
  EXPECT_FALSE(s.canvas->activeSelf());
  s.run(0.55);
  EXPECT_TRUE(s.canvas->activeSelf());
  EXPECT_TRUE(s.front->enabled());
  s.run(2);
  std::vector<std::string> lines = s.e().journal().log;
  std::erase(lines, "close called");  // the ad closes by itself meanwhile
  lines.resize(4);
  EXPECT_EQ(lines, (std::vector<std::string>{"MyAdsManager.interstitial.IsLoaded()  true", "animationShow 1", "timer 1",
                                             "timer 2"}));
}

TEST(LoadingScript, CountingStandsStillWhilePaused) {
  LoadingScene s;
  s.make("Loader").addComponent<LoadingScript>();
  s.run(1.5);
  s.e().setTimeScale(0);
  s.run(3);
  s.e().setTimeScale(1);
  s.run(3.4);
  EXPECT_TRUE(s.requestedScenes().empty());
  s.run(0.2);
  EXPECT_EQ(s.lastRequestedScene(), "Play1");
}

TEST(LoadingScript, PreviewLeavesAtTheAdSecondWithoutShowingIt) {
  LoadingScene s({.device = false, .adLoadSeconds = 0});
  EXPECT_NEAR(s.leave<LoadingScript>(), 2, 0.05);
  EXPECT_EQ(s.adCallCount("interstitial.show"), 0u);
}

}  // namespace
}  // namespace pimble::testing
