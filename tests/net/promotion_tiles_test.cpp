// Promotion tiles and popups: the four-step cycle with its quarters and ids, the loss of the
// picture while offline, taps that open only store pages, and the popups' one-time decision.
#include <gtest/gtest.h>

#include "ads/app_in_app_ads.h"
#include "ads/load_ads_in_app.h"
#include "ads/load_xml_image.h"
#include "ads/test_connect.h"
#include "ads/xml_image.h"
#include "net/net_game.h"
#include "engine/render/camera.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble::net {
namespace {

// Reads the pixel in the middle of the sprite's own rect, which tells which quarter of the sheet
// is shown. Fractions are cut off: a quarter 5 wide starting at x 5 is read at x 7, clear of its
// edges.
Rgba centreColour(const Sprite& s) {
  return s.texture->getPixel(int(s.rect.x + s.rect.w / 2), int(s.rect.y + s.rect.h / 2));
}

// Brings the persistent "LoadAdsApp" up in "Start" and fills its zone there, so a test that loads
// "Home" next finds ids and sheet ready. The end zone is left unfilled.
struct TileGame : NetGame {
  TileGame() {
    server.serveBytes("/ac.png", iconSheetPng(10, 8), "image/png");
    loadScene("Start");
    run(0.1);  // the first probe reports online
    component<LoadAdsInApp>("LoadAdsApp")->ParseDataServer("g.one,g.two,g.three,g.four", "{server}/ac.png");
    settle();
  }
  SpriteRenderer& picture() { return *component<SpriteRenderer>("PromoTile"); }
  AppInAppAds& tile() { return *component<AppInAppAds>("PromoTile"); }
  bool tapArea() { return component<BoxCollider2D>("PromoTile")->enabled(); }
  bool background() { return component<SpriteRenderer>("PromoTileBG")->enabled(); }
  // Goes through the camera and the input queue, so the collider has to be hit. Both frames last
  // zero seconds, so the tap uses up none of the cycle's time.
  void tap(const std::string& object) {
    const Vec2 at = mainCamera(engine())->worldToScreen(find(object)->position());
    engine().input().queuePointerDown(at);
    engine().input().queuePointerUp(at);
    engine().frame(0);
    engine().frame(0);
  }
};

TEST(PromotionTile, CyclesBottomLeftBottomRightTopLeftTopRightWithTheirIds) {
  TileGame net;
  net.loadScene("Home");
  // Quarters count from the top left, row by row, and share their index with the ids: quarter 2
  // goes with the third id. The fifth row repeats the first to show the wrap-around.
  struct Step {
    int quarter;
    const char* id;
  } expected[] = {{2, "g.three"}, {3, "g.four"}, {0, "g.one"}, {1, "g.two"}, {2, "g.three"}};
  for (const auto& step : expected) {
    SCOPED_TRACE(step.id);
    ASSERT_TRUE(net.picture().sprite);
    EXPECT_EQ(centreColour(*net.picture().sprite), kQuarterColours[step.quarter]);
    EXPECT_EQ(net.picture().sprite->rect.w, 5);
    EXPECT_EQ(net.tile().linkConnect, step.id);
    EXPECT_TRUE(net.tapArea());
    EXPECT_TRUE(net.background());
    // Long enough for just one change of picture. The extra hundredths add up to only 0.04 s by
    // the fifth row, too little to skip a step.
    net.run(1.01);
  }
}

TEST(PromotionTile, TappingOpensTheStorePageOfTheGameOnScreen) {
  TileGame net;
  net.loadScene("Home");
  net.run(1.01);  // bottom-right: the fourth id
  net.tap("PromoTile");
  EXPECT_EQ(net.device->opened, (std::vector<std::string>{"market://details?id=g.four"}));
}

TEST(PromotionTile, StoreIdsThatAreNotPackageNamesOpenNothing) {
  TileGame net;
  net.loadScene("Home");
  for (const char* id : {"", " g.one", "g.one&referrer=x", "../../etc", "g.one\n", "javascript:alert(1)"}) {
    // No frame runs between setting the id and the click, so the cycle can't replace it, and
    // calling the handler directly leaves the id as the only reason for nothing to open.
    net.tile().linkConnect = id;
    net.tile().onPointerClick();
  }
  EXPECT_TRUE(net.device->opened.empty());
}

TEST(PromotionTile, LosesItsPictureOnceTheProbeReportsOfflineAndResumesTheCycle) {
  TileGame net;
  net.loadScene("Home");
  net.run(1.01);
  ASSERT_EQ(net.tile().linkConnect, "g.four");
  // Only the server's answer changes here. Connected stays true until a probe reads it, so the run
  // below has to be long enough to contain one.
  net.server.serveText("/probe", "down", 503);
  net.run(1.6);  // the next probe fails
  EXPECT_FALSE(net.component<TestConnect>("LoadAdsApp")->Connected);
  EXPECT_FALSE(net.picture().sprite);
  EXPECT_FALSE(net.tapArea());
  EXPECT_FALSE(net.background());
  net.run(2);
  EXPECT_FALSE(net.picture().sprite) << "no step runs while offline";
  net.server.serveText("/probe", "ok");
  // Covers a successful probe and at least one step. After g.four come g.one and g.two; the four
  // steps back round to g.four don't fit in 2.5 s.
  net.run(2.5);
  ASSERT_TRUE(net.picture().sprite);
  EXPECT_NE(net.tile().linkConnect, "g.four") << "the cycle went on from where it stopped";
}

TEST(PromotionTile, StaysHiddenWithoutItsZoneOrWhenTheSheetFailed) {
  TileGame net;
  net.loadScene("Home");
  net.run(2);
  auto* end = net.component<SpriteRenderer>("PromoTileEnd");
  EXPECT_FALSE(end->sprite) << "zone ACEnd never arrived";
  net.component<LoadAdsInApp>("LoadAdsApp")->ParseDataServerEnd("e.one,e.two,e.three,e.four", "{server}/missing.png");
  net.run(2);
  EXPECT_FALSE(end->sprite) << "a failed sheet is nothing to show";
  EXPECT_FALSE(net.component<BoxCollider2D>("PromoTileEnd")->enabled());
}

struct PopupCase {
  const char* name;
  bool pictureArrivesFirst;
  bool online;
  bool shown;
};

TEST(PromotionPopup, ShowsOnlyWhenOnlineWithItsDataAtCreation) {
  const PopupCase cases[] = {
      {"online with its picture", true, true, true},
      {"picture not there yet", false, true, false},
      {"offline", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetGame net;
    net.server.serveBytes("/pop.png", plainPng(6, 4), "image/png");
    net.loadScene("Start");
    net.run(0.1);
    // Written after the first probe, which would otherwise set the flag back to online.
    if (!c.online) net.component<TestConnect>("LoadAdsApp")->Connected = false;
    auto* data = net.component<LoadXmlImage>("LoadAdsApp");
    if (c.pictureArrivesFirst) {
      data->ParseDataServer("{server}/pop.png", "pop.game");
      net.settle();
    } else {
      // The id alone is set, so a hidden popup can only be due to the absent picture.
      data->GooglePlayId = "pop.game";
    }
    net.engine().loadSceneNow("Home");
    Object* popup = nullptr;
    // find() passes over inactive objects, and a popup that decided against showing is still in
    // the scene, only inactive.
    for (Object* o : net.engine().allObjects())
      if (o->name() == "xmlTems") popup = o;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(popup->getComponent<SpriteRenderer>()->sprite, data->mySprite);
      popup->getComponent<XmlImage>()->gotoLink();
      net.engine().frame(0);
      EXPECT_FALSE(net.find("xmlTems"));
      EXPECT_EQ(net.device->opened, (std::vector<std::string>{"market://details?id=pop.game"}));
    }
  }
}

}  // namespace
}  // namespace pimble::net
