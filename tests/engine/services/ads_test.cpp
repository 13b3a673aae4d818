/*
 * Tests the scripted ad service in simulated time: the fixture owns the clock and the journal, the
 * service reads the one and writes to the other. A test creates an ad, calls load(), moves time on
 * with run() and then looks at the ad's state, its closing handler or the journal. Loads finish
 * and ads close by themselves only while frames run; closeNow() is the way to close one between
 * frames. Googletest builds a new fixture for each test, so the clock starts at 0 and the journal
 * empty.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/scripted_ads.h"

namespace pimble {
namespace {

class ScriptedAdsTest : public ::testing::Test {
 protected:
  Journal journal;
  double clock = 0;

  // The service gets a lambda that reads the fixture's field, so a test may also set clock
  // directly. A delay of nullopt means the load never finishes.
  ScriptedAds make(std::optional<double> delay) { return ScriptedAds(journal, delay, [this] { return clock; }); }

  // Advances the clock and the service in frames of 0.1 s.
  void run(ScriptedAds& ads, double seconds) {
    // The margin absorbs rounding: ten additions of 0.1 give 0.9999999999999999, so without it
    // run(1) would take an eleventh frame. Lengths between frames round up: run(0.85) makes 9
    // frames and moves the clock by 0.9.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
      clock += 0.1;
      ads.update(0.1f);
    }
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& e : journal.ads) out.push_back(e.text);
    return out;
  }
};

TEST_F(ScriptedAdsTest, FullScreenAdLoadsAfterTheDelay) {
  struct Case {
    std::optional<double> delay;
    double before, after;  // seconds run before the first and the second look
    bool loadedBefore, loadedAfter;
  };
  const Case cases[] = {
      {1.0, 0.85, 0.3, false, true},
      {0.0, 0.0, 0.1, false, true},  // even with no delay the load finishes in an update
      {std::nullopt, 0.0, 1000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay ? std::to_string(*c.delay) : "never");
    ScriptedAds ads = make(c.delay);
    auto ad = ads.createInterstitial("unit");
    ad->load();
    // The wait has to count from load(), as each case makes a new service on the same
    // clock-keeping fixture. In the first case 9 frames reach 0.9 s of the 1.0 s delay, and 3 more
    // reach 1.2 s.
    run(ads, c.before);
    EXPECT_EQ(ad->isLoaded(), c.loadedBefore);
    run(ads, c.after);
    EXPECT_EQ(ad->isLoaded(), c.loadedAfter);
  }
}

TEST_F(ScriptedAdsTest, RepeatedLoadDoesNotRestartTheWait) {
  ScriptedAds ads = make(1.0);
  auto ad = ads.createInterstitial("unit");
  ad->load();
  run(ads, 0.6);
  // Comes 0.6 s into the wait. The 5 frames after it make 1.1 s since the first load() but 0.5 s
  // since this one, so a restarted wait would fail the check.
  ad->load();
  run(ads, 0.5);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(ScriptedAdsTest, ShownAdClosesLaterAndFiresOnce) {
  ScriptedAds ads = make(0.0);
  auto ad = ads.createInterstitial("unit");
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->load();
  run(ads, 0.1);
  ad->show();
  EXPECT_FALSE(ad->isLoaded()) << "showing uses the load up";
  EXPECT_EQ(closed, 0) << "never closed inside show()";
  EXPECT_TRUE(ads.fullScreenAdOpen());
  // This makes 19 frames, 1.9 s since show(), and the next run ends at 2.2 s; the default closing
  // time must lie between them.
  run(ads, 1.85);
  EXPECT_EQ(closed, 0);
  run(ads, 0.3);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.fullScreenAdOpen());
  run(ads, 5);
  EXPECT_EQ(closed, 1);
}

TEST_F(ScriptedAdsTest, CloseTimeIsSettable) {
  ScriptedAds ads = make(0.0);
  ads.setCloseAfterSeconds(0.5);
  auto ad = ads.createInterstitial("unit");
  bool closed = false;
  ad->onClosed = [&] { closed = true; };
  ad->load();
  run(ads, 0.1);
  ad->show();
  run(ads, 0.35);
  EXPECT_FALSE(closed);
  run(ads, 0.3);
  EXPECT_TRUE(closed);
}

TEST_F(ScriptedAdsTest, CloseNowFiresAtOnceAndOnlyOnce) {
  ScriptedAds ads = make(0.0);
  ads.setCloseAfterSeconds(std::numeric_limits<double>::infinity());
  auto ad = ads.createInterstitial("unit");
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->load();
  run(ads, 0.1);
  ad->show();
  run(ads, 100);
  EXPECT_EQ(closed, 0) << "infinity keeps it open";
  ads.closeNow();
  EXPECT_EQ(closed, 1);
  ads.closeNow();
  run(ads, 5);
  EXPECT_EQ(closed, 1);
}

TEST_F(ScriptedAdsTest, ShowingAnUnloadedAdOnlyRecordsIt) {
  ScriptedAds ads = make(std::nullopt);
  auto ad = ads.createInterstitial("unit");
  bool closed = false;
  ad->onClosed = [&] { closed = true; };
  ad->load();
  ad->show();
  run(ads, 10);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(ads.fullScreenAdOpen());
  EXPECT_EQ(texts(), (std::vector<std::string>{"interstitial.create unit", "interstitial.load",
                                                "interstitial.show (not loaded)"}));
}

TEST_F(ScriptedAdsTest, JournalRecordsCallsAndEventsWithTheirTimes) {
  ScriptedAds ads = make(0.5);
  clock = 1;
  auto banner = ads.createBanner("ca-app-pub-1/2", AdSize::SmartBanner, AdPosition::Top);
  ads.createBanner("ca-app-pub-1/3", AdSize::SmartBanner, AdPosition::Bottom);
  banner->load();
  banner->hide();
  banner->show();
  auto ad = ads.createInterstitial("ca-app-pub-1/4");
  ad->load();
  run(ads, 0.6);
  ad->show();
  run(ads, 2.1);

  const std::vector<std::string> expected{
      "banner.create ca-app-pub-1/2 smart top", "banner.create ca-app-pub-1/3 smart bottom",
      "banner.load", "banner.hide", "banner.show", "interstitial.create ca-app-pub-1/4", "interstitial.load",
      "banner.loaded", "interstitial.loaded", "interstitial.show", "interstitial.closed"};
  EXPECT_EQ(texts(), expected);
  ASSERT_EQ(journal.ads.size(), expected.size());
  EXPECT_DOUBLE_EQ(journal.ads[0].time, 1.0);
  // Entry 7 is banner.loaded, 0.5 s after the load() at 1.0. Entry 9 is the show after 6 frames,
  // and entry 10 the close 2 s later.
  EXPECT_NEAR(journal.ads[7].time, 1.5, 1e-9);
  EXPECT_NEAR(journal.ads[9].time, 1.6, 1e-9);
  EXPECT_NEAR(journal.ads[10].time, 3.6, 1e-9);
}

TEST_F(ScriptedAdsTest, BannerAppearsOnceLoadedUnlessHidden) {
  ScriptedAds ads = make(0.5);
  auto banner = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
  banner->show();
  run(ads, 1);
  EXPECT_FALSE(banner->visible()) << "nothing to show before a load";
  // No second show() follows: the one made before the load is remembered, so the banner appears by
  // itself once the load is done.
  banner->load();
  run(ads, 0.3);
  EXPECT_FALSE(banner->visible());
  run(ads, 0.3);
  EXPECT_TRUE(banner->visible());
  banner->hide();
  EXPECT_FALSE(banner->visible());
  banner->show();
  EXPECT_TRUE(banner->visible());

  ScriptedAds never = make(std::nullopt);
  auto other = never.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  other->load();
  other->show();
  run(never, 100);
  EXPECT_FALSE(other->visible());
}

TEST_F(ScriptedAdsTest, HandlerMayReplaceTheAdItWasCalledFor) {
  ScriptedAds ads = make(0.0);
  std::shared_ptr<InterstitialAd> ad = ads.createInterstitial("unit");
  int closed = 0;
  // Each ad's onClosed holds a copy of this function, and the copy that is running belongs to the
  // ad dropped below. The handler has to stay alive until it returns, although the test has let go
  // of its ad.
  std::function<void()> reload = [&] {
    ++closed;
    ad = ads.createInterstitial("unit");  // drops the ad whose handler is running
    ad->onClosed = reload;
    ad->load();
  };
  ad->onClosed = reload;
  ad->load();
  for (int round = 0; round < 3; ++round) {
    run(ads, 0.1);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    run(ads, 2.1);
  }
  EXPECT_EQ(closed, 3);
}

TEST_F(ScriptedAdsTest, DroppedAdsStayQuietAndAdsMayOutliveTheService) {
  std::shared_ptr<InterstitialAd> kept;
  {
    ScriptedAds ads = make(0.0);
    bool closed = false;
    auto dropped = ads.createInterstitial("unit");
    dropped->onClosed = [&] { closed = true; };
    dropped->load();
    run(ads, 0.1);
    dropped->show();
    dropped.reset();
    run(ads, 3);
    EXPECT_FALSE(closed);
    kept = ads.createInterstitial("unit");
  }
  // The service is destroyed by now, so these calls must work without it. The journal still takes
  // their entries because the fixture owns it.
  kept->load();
  kept->show();
  EXPECT_FALSE(kept->isLoaded());
  EXPECT_EQ(journal.ads.back().text, "interstitial.show (not loaded)");
}

}  // namespace
}  // namespace pimble
