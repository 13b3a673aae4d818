// The desktop's house ads: loading a moment after the request, showing over the scene, closing
// only when the person closes them (with the closed event from the next update), banners
// placed where the game put them, and touches over ads kept from the game.
#include <gtest/gtest.h>

#include "device/sdl/ad_layout.h"
#include "device/sdl/ad_touch_guard.h"
#include "device/sdl/house_ads.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

// Two pictures of each kind, so a test can tell whether the second ad or banner moves on to the
// next one.
const HouseAdPictures kPictures{{"art/ads/banner_a.svg", "art/ads/banner_b.svg"},
                                {"art/ads/house_a.svg", "art/ads/house_b.svg"}};

class HouseAdsTest : public ::testing::Test {
 protected:
  // The second argument is the loading delay in seconds. This is why the tests run 1.1 seconds
  // after load() when they want an ad that is ready.
  HouseAds ads{kPictures, 1.0};
  void run(double seconds, double step = 0.1) {
    // The small margin stops rounding from adding an update. Ten additions of 0.1 come to just
    // under 1, so run(1) would otherwise make an eleventh.
    for (double t = 0; t < seconds - 1e-9; t += step) ads.update(float(step));
  }
};

TEST_F(HouseAdsTest, AFullScreenAdLoadsAMomentAfterItIsAskedFor) {
  auto ad = ads.createInterstitial("unit");
  run(2);
  EXPECT_FALSE(ad->isLoaded()) << "nothing loads unasked";
  ad->load();
  EXPECT_FALSE(ad->isLoaded()) << "never inside the call";
  run(0.5);
  EXPECT_FALSE(ad->isLoaded());
  // With the half second above this makes 1.1 seconds since load(), past the delay of 1.
  run(0.6);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(HouseAdsTest, AShownAdStaysUntilClosedAndFiresClosedFromTheNextUpdate) {
  auto ad = ads.createInterstitial("unit");
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->show();
  EXPECT_FALSE(ads.shownFullScreen()) << "an ad that is not loaded does not show";

  ad->load();
  run(1.1);
  ad->show();
  ASSERT_TRUE(ads.shownFullScreen());
  EXPECT_EQ(*ads.shownFullScreen(), "art/ads/house_a.svg");
  EXPECT_FALSE(ad->isLoaded()) << "showing uses the load up";
  run(30);
  EXPECT_TRUE(ads.shownFullScreen()) << "it waits for the person";
  EXPECT_EQ(closed, 0);

  // The request is only noted here. The next update takes the ad off the screen and calls the
  // handler, so game code never runs inside the call that asks for the close.
  ads.requestClose();
  EXPECT_EQ(closed, 0) << "closing is asynchronous";
  EXPECT_TRUE(ads.shownFullScreen());
  ads.update(0.016f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.shownFullScreen());
  run(1);
  EXPECT_EQ(closed, 1) << "closed once";
}

TEST_F(HouseAdsTest, TheClosedHandlerMayReplaceTheAdAndTheNextOneShowsAnotherGame) {
  std::shared_ptr<InterstitialAd> current = ads.createInterstitial("unit");
  int closed = 0;
  // A lambda cannot name itself, so it is passed to itself as `self`. That lets the handler arm
  // the replacement ad in the same way, and the explicit return type is what allows the recursive
  // call.
  auto arm = [&](auto& self) -> void {
    current->onClosed = [&] {
      ++closed;
      // This may release the last reference to the ad whose handler is running, yet the lines
      // after it still read the handler's captures. The handler therefore has to stay alive until
      // it returns.
      current = ads.createInterstitial("unit");  // drops the closed ad from inside its handler
      self(self);
      current->load();
    };
  };
  arm(arm);
  current->load();
  run(1.1);
  current->show();
  ads.requestClose();
  ads.update(0.016f);
  EXPECT_EQ(closed, 1);
  run(1.1);
  ASSERT_TRUE(current->isLoaded());
  current->show();
  ASSERT_TRUE(ads.shownFullScreen());
  // The first showing used house_a, so the second takes the next picture in the list.
  EXPECT_EQ(*ads.shownFullScreen(), "art/ads/house_b.svg");
}

TEST_F(HouseAdsTest, OnlyOneFullScreenAdIsOpenAtATime) {
  auto first = ads.createInterstitial("unit"), second = ads.createInterstitial("unit");
  first->load(), second->load();
  run(1.1);
  first->show();
  // Refused while the first ad is open, and the refusal does not use up the load. It is not queued
  // either: after the first closes the screen is empty until show() is called again.
  second->show();
  EXPECT_TRUE(second->isLoaded()) << "the second waits, still loaded";
  ads.requestClose();
  ads.update(0.016f);
  EXPECT_FALSE(ads.shownFullScreen());
  second->show();
  EXPECT_TRUE(ads.shownFullScreen());
}

TEST_F(HouseAdsTest, AnAdTheGameLetsGoOfLeavesTheScreenWithoutFiring) {
  auto ad = ads.createInterstitial("unit");
  int closed = 0;
  ad->onClosed = [&] { ++closed; };
  ad->load();
  run(1.1);
  ad->show();
  // Dropping the last reference takes the ad off the screen at once, without waiting for an
  // update.
  ad.reset();
  EXPECT_FALSE(ads.shownFullScreen());
  // With nothing open the request has no effect, and the updates that follow must not call the
  // handler of the ad that is gone.
  ads.requestClose();
  run(1);
  EXPECT_EQ(closed, 0);
}

TEST_F(HouseAdsTest, BannersAppearOnceLoadedWhereTheGamePutThemAndHideAndShow) {
  auto top = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  auto bottom = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
  top->load();
  EXPECT_TRUE(ads.shownBanners().empty());
  run(1.1);
  // The size is asserted before the list is indexed, so a missing banner ends the test instead of
  // reading past the end.
  ASSERT_EQ(ads.shownBanners().size(), 1u) << "the bottom one was never loaded";
  EXPECT_EQ(ads.shownBanners()[0].position, AdPosition::Top);
  EXPECT_EQ(ads.shownBanners()[0].picture, "art/ads/banner_a.svg");
  EXPECT_TRUE(top->visible());
  top->hide();
  EXPECT_FALSE(top->visible());
  EXPECT_TRUE(ads.shownBanners().empty());
  // Hiding keeps the load: the banner returns at once, with no new load() and no wait.
  top->show();
  EXPECT_TRUE(top->visible());
  bottom->load();
  run(1.1);
  ASSERT_EQ(ads.shownBanners().size(), 2u);
  EXPECT_EQ(ads.shownBanners()[1].position, AdPosition::Bottom);
  EXPECT_EQ(ads.shownBanners()[1].picture, "art/ads/banner_b.svg");
}

TEST(HouseAdPicturesTest, AreFoundByNameUnderTheDataFolder) {
  testing::TempDir data;
  // The names are written out of order and the result is expected sorted. The text file, the .jpg
  // and the picture outside art/ads must be left out.
  for (const char* f : {"art/ads/house_2.svg", "art/ads/house_1.png", "art/ads/banner_1.svg", "art/ads/notes.txt",
                        "art/ads/house_3.jpg", "art/other/house_9.svg"})
    data.write(f, "x");
  const HouseAdPictures found = findHouseAdPictures(data.path.string());
  EXPECT_EQ(found.fullScreen, (std::vector<std::string>{"art/ads/house_1.png", "art/ads/house_2.svg"}));
  EXPECT_EQ(found.banners, (std::vector<std::string>{"art/ads/banner_1.svg"}));
  // A folder that does not exist gives empty lists and not an error.
  EXPECT_TRUE(findHouseAdPictures(data.file("nowhere")).fullScreen.empty());
}

// --- touches over ads ------------------------------------------------------------------------

class AdTouches : public HouseAdsTest {
 protected:
  // The frame starts 100 pixels in from the left, so code that forgets the offset puts the banner
  // and the button in the wrong place.
  const Rect viewport{100, 0, 600, 1000};
  AdTouchGuard guard;
  // True means the ad side kept the event, false that it goes on to the game.
  bool press(Vec2 at, DeviceEvent::Kind kind) { return guard.take({kind, at}, ads, viewport); }
  bool tap(Vec2 at) {
    const bool down = press(at, DeviceEvent::Kind::PointerDown);
    const bool up = press(at, DeviceEvent::Kind::PointerUp);
    EXPECT_EQ(down, up) << "a press and its release go to the same side";
    return down;
  }
  // The caller must hold the returned pointer, since letting go of it removes the ad from the
  // screen. The handler refers to the caller's counter, which has to outlive the ad.
  std::shared_ptr<InterstitialAd> openFullScreen(int& closed) {
    auto ad = ads.createInterstitial("unit");
    ad->onClosed = [&closed] { ++closed; };
    ad->load();
    run(1.1);
    ad->show();
    return ad;
  }
  Vec2 centreOf(const Rect& r) const { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

TEST_F(AdTouches, WithoutAdsEveryTouchGoesToTheGame) {
  EXPECT_FALSE(tap({400, 20}));
  EXPECT_FALSE(press({400, 500}, DeviceEvent::Kind::PointerMove));
  EXPECT_FALSE(guard.take({DeviceEvent::Kind::Back, {}}, ads, viewport));
}

TEST_F(AdTouches, ABannerTakesPressesOnItAndLeavesTheRestToTheGame) {
  auto banner = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  banner->load();
  run(1.1);
  const Rect strip = bannerRect(viewport, AdPosition::Top);
  EXPECT_EQ(strip.h, 100);
  EXPECT_TRUE(tap(centreOf(strip)));
  // The strip covers y from 0 to 100, so this tap at 105 is just below it.
  EXPECT_FALSE(tap({400, strip.y + strip.h + 5}));
  // A press that began in the game stays with the game when it slides over the banner.
  EXPECT_FALSE(press({400, 500}, DeviceEvent::Kind::PointerDown));
  EXPECT_FALSE(press(centreOf(strip), DeviceEvent::Kind::PointerMove));
  EXPECT_FALSE(press(centreOf(strip), DeviceEvent::Kind::PointerUp));
}

TEST_F(AdTouches, AnOpenFullScreenAdTakesEverythingAndClosesOnlyFromItsCloseButtonOrBack) {
  int closed = 0;
  auto ad = openFullScreen(closed);
  const Rect close = closeButtonRect(viewport);
  EXPECT_TRUE(tap({400, 500}));
  EXPECT_TRUE(press({400, 500}, DeviceEvent::Kind::PointerMove));
  ads.update(0.016f);
  EXPECT_EQ(closed, 0) << "a tap elsewhere does nothing";

  // Pressed on the button but released away from it: no close, as with any button.
  EXPECT_TRUE(press(centreOf(close), DeviceEvent::Kind::PointerDown));
  EXPECT_TRUE(press({400, 500}, DeviceEvent::Kind::PointerUp));
  ads.update(0.016f);
  EXPECT_EQ(closed, 0);

  // Just outside the drawn button still counts, for small fingers.
  EXPECT_TRUE(tap({close.x - 5, close.y + close.h + 5}));
  ads.update(0.016f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(tap({400, 500})) << "closed: the game has its touches back";

  auto again = openFullScreen(closed);
  EXPECT_TRUE(guard.take({DeviceEvent::Kind::Back, {}}, ads, viewport));
  ads.update(0.016f);
  EXPECT_EQ(closed, 2);
}

TEST_F(AdTouches, AGamePressInProgressWhenAnAdOpensIsReleasedToTheGame) {
  EXPECT_FALSE(press({400, 500}, DeviceEvent::Kind::PointerDown));
  int closed = 0;
  auto ad = openFullScreen(closed);
  // The side that got the press also gets its release, even though the ad now covers the screen;
  // otherwise the game would go on believing the pointer is held. The next tap belongs to the ad.
  EXPECT_FALSE(press({400, 510}, DeviceEvent::Kind::PointerUp));
  EXPECT_TRUE(tap({400, 500}));
}

TEST(AdLayoutTest, BannersSpanTheFrameOneUnitTallAndTheCloseButtonSitsInsideItsTopRight) {
  // The three frames share the 6 by 10 shape but differ in size and offset, so a layout that
  // ignores the frame's origin or scale fails on at least one.
  const Rect frames[] = {{0, 0, 600, 1000}, {250, 0, 300, 500}, {0, 120, 900, 1500}};
  for (const Rect& v : frames) {
    const Rect top = bannerRect(v, AdPosition::Top), bottom = bannerRect(v, AdPosition::Bottom);
    EXPECT_EQ(top.x, v.x);
    EXPECT_EQ(top.y, v.y);
    EXPECT_EQ(top.w, v.w);
    EXPECT_FLOAT_EQ(top.h, v.h / 10);
    EXPECT_FLOAT_EQ(bottom.y + bottom.h, v.y + v.h);
    const Rect close = closeButtonRect(v), hit = closeButtonHitRect(v);
    EXPECT_GT(close.x + close.w / 2, v.x + v.w * 0.75f);
    EXPECT_LT(close.y + close.h / 2, v.y + v.h * 0.15f);
    EXPECT_LE(close.x + close.w, v.x + v.w);
    EXPECT_GE(close.y, v.y);
    // The frame is 6 units wide, so a fifth of it is 1.2 units: 120 pixels in the 600 pixel frame.
    // The 0.01 allows for float rounding.
    EXPECT_GE(hit.w, v.w * 0.2f - 0.01f) << "at least 1.2 scene units to touch";
    EXPECT_TRUE(contains(hit, {close.x + 1, close.y + 1}));
    EXPECT_LE(hit.x + hit.w, v.x + v.w);
  }
}

}  // namespace
}  // namespace pimble
