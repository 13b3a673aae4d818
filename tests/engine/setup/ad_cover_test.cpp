// While a full-screen ad is in front of the game the game stands still, as an app does behind
// an ad on a phone: no updates, no game time (so no deferred calls), no input, no sound; when
// the ad closes everything carries on where it was.
#include <gtest/gtest.h>

#include "engine/services/ads.h"
#include "engine/audio/audio.h"
#include "engine/services/scripted_ads.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

struct CoveredGame {
  TestEngine t;
  ScriptedAds* ads = nullptr;
  std::shared_ptr<InterstitialAd> ad;
  Probe* probe = nullptr;

  CoveredGame() {
    auto scripted = std::make_unique<ScriptedAds>(t->journal(), 0.0, [this] { return t->time().time; });
    ads = scripted.get();
    t->setAds(std::move(scripted));
    ad = ads->createInterstitial("unit");
    ad->load();
    probe = &t->createObject("Game").addComponent<Probe>();
    t.run(0.1);  // loaded, and the probe has started
  }
};

TEST(AdCover, TheGameStandsStillBehindAFullScreenAdAndCarriesOnWhenItCloses) {
  CoveredGame g;
  g.probe->invoke("Bump", 0.5f);
  const double before = g.t->time().time;
  g.ad->show();
  ASSERT_TRUE(g.ads->fullScreenAdOpen());
  g.t.clearCalls();
  g.t->input().queuePointerDown({300, 500});
  g.t.run(1.0);
  EXPECT_TRUE(g.ads->fullScreenAdOpen());
  EXPECT_EQ(g.t.count("Game.update"), 0u);
  EXPECT_EQ(g.probe->counter, 0) << "a deferred call ran behind the ad";
  EXPECT_EQ(g.t->time().time, before) << "game time went on behind the ad";
  EXPECT_TRUE(g.t->audio().paused());

  g.t.run(ScriptedAds::kDefaultCloseAfterSeconds);  // the scripted ad closes by itself
  ASSERT_FALSE(g.ads->fullScreenAdOpen());
  EXPECT_FALSE(g.t->audio().paused());
  EXPECT_GT(g.t.count("Game.update"), 0u);
  EXPECT_FALSE(g.t->input().pointerWentDown()) << "a press made on the ad reached the game";
  g.t.run(0.6);
  EXPECT_EQ(g.probe->counter, 1) << "the deferred call runs once game time has caught up";
}

TEST(AdCover, SoundPausedBeforeTheAdStaysPausedAfterIt) {
  CoveredGame g;
  g.t->audio().setPaused(true);  // the quit dialog, say
  g.ad->show();
  g.t.run(0.5);
  EXPECT_TRUE(g.t->audio().paused());
  g.t.run(ScriptedAds::kDefaultCloseAfterSeconds);
  ASSERT_FALSE(g.ads->fullScreenAdOpen());
  EXPECT_TRUE(g.t->audio().paused());
}

}  // namespace
}  // namespace pimble::testing
