// The quit dialog and the back key: the two layouts, the pause, the banner, the buttons, and
// the order in which the back key closes popups (and the end menus) before it reaches the dialog.
#include <gtest/gtest.h>

#include "ads/app_in_app_ads_zone_b.h"
#include "ads/dialog_quit.h"
#include "ads/load_xml_image.h"
#include "ads/test_connect.h"
#include "net/net_game.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_hit_tester.h"

namespace pimble::net {
namespace {

// The parts that belong to one layout only. img1 and img2 are in neither list, because the plain
// layout keeps them when online and hides them when offline.
const std::vector<std::string> kPromotionOnly = {"bg1", "rateButt", "frames", "no1", "yes1"};
const std::vector<std::string> kPlainOnly = {"bg2", "no2", "yes2"};

// With zoneB false the zone's file is not served, so the dialog has no games to promote. The
// popup's picture is loaded before "Home", since the popup decides at its creation whether to
// show.
struct DialogGame : NetGame {
  explicit DialogGame(bool zoneB = true) {
    if (zoneB)
      server.serveText("/zone-b.xml", "<?xml version=\"1.0\"?><p><i>q.one,q.two,q.three,q.four</i><s>{server}/sheet.png</s></p>");
    server.serveBytes("/sheet.png", iconSheetPng(), "image/png");
    server.serveBytes("/pop.png", plainPng(4, 4), "image/png");
    loadScene("Start");
    run(0.1);
    component<LoadXmlImage>("LoadAdsApp")->ParseDataServer("{server}/pop.png", "pop.game");
    settle();
    loadScene("Home");
  }
  Object& dialog() { return *findAnywhere("DialogQuit"); }
  // Searches inactive objects too, which the dialog needs because it is hidden until the back key
  // opens it. Returns the first match or null; dialog() dereferences the result, so "Home" must be
  // loaded.
  Object* findAnywhere(const std::string& name) {
    for (Object* o : engine().allObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
  bool active(const std::string& part) { return dialog().findChild(part)->activeSelf(); }
  AppInAppAdsZoneB& tile(const std::string& part) { return *dialog().findChild(part)->getComponent<AppInAppAdsZoneB>(); }
  // Clears the way for tests of the dialog, as each popup would otherwise use up one back press.
  // Call it while all three are up: find() gives null for one already closed.
  void closePopups() {
    for (const char* name : {"TermOfUse2", "TermOfUse1", "xmlTems"}) find(name)->setActive(false);
  }
  // Writes the probe's result directly. A later probe writes its own over it, so set it just
  // before the press that depends on it.
  void setOnline(bool online) { component<TestConnect>("LoadAdsApp")->Connected = online; }
  // Counts from the start of the game, start-up calls included, so a test either knows the full
  // total or compares two counts.
  int adCalls(const std::string& call) {
    int n = 0;
    for (const auto& e : engine().journal().ads) n += e.text == call;
    return n;
  }
};

TEST(BackKey, ClosesTheTermsPopupsThenThePromotionPopupThenOpensAndClosesTheDialog) {
  DialogGame net;
  ASSERT_TRUE(net.find("xmlTems")) << "the promotion popup is up";
  // One press closes one popup, the last terms popup first. A null name marks the presses that
  // reach the dialog: the fourth opens it and the fifth closes it.
  struct Press {
    const char* closes;
    bool dialogOpen;
  } presses[] = {{"TermOfUse2", false}, {"TermOfUse1", false}, {"xmlTems", false}, {nullptr, true}, {nullptr, false}};
  for (const auto& p : presses) {
    net.pressBack();
    if (p.closes) {
      EXPECT_FALSE(net.find(p.closes)) << p.closes;
    }
    EXPECT_EQ(net.dialog().activeSelf(), p.dialogOpen) << (p.closes ? p.closes : "dialog");
    // The pause has two halves, time scale and audio, and both must follow the dialog on every
    // press. Closing a popup touches neither.
    EXPECT_EQ(net.engine().timeScale(), p.dialogOpen ? 0.f : 1.f);
    EXPECT_EQ(net.engine().audio().paused(), p.dialogOpen);
  }
  // The dialog's one opening and closing account for one hide and one show, which leaves two hides
  // and one show from before the first press.
  EXPECT_EQ(net.adCalls("banner.hide"), 3) << "the ad manager's, the start-up scene's and the dialog's";
  EXPECT_EQ(net.adCalls("banner.show"), 2) << "the scene's show and the dialog closing";
}

TEST(QuitDialog, OnlineOpensThePromotionLayoutWithTwoDifferentGames) {
  DialogGame net;
  net.closePopups();
  // A single opening could differ by luck. If both tiles drew evenly and independently from the
  // four ids, all twenty pairs would differ only about 0.3 % of the time (0.75 to the power of
  // 20).
  for (int opening = 0; opening < 20; ++opening) {
    net.pressBack();
    ASSERT_TRUE(net.dialog().activeSelf());
    for (const auto& part : kPromotionOnly) EXPECT_TRUE(net.active(part)) << part;
    for (const auto& part : kPlainOnly) EXPECT_FALSE(net.active(part)) << part;
    EXPECT_TRUE(net.active("img1") && net.active("img2"));
    auto &one = net.tile("img1"), &two = net.tile("img2");
    EXPECT_NE(one.linkConnect, "");
    EXPECT_NE(one.linkConnect, two.linkConnect) << "opening " << opening;
    for (const char* part : {"img1", "img2"}) {
      Object* img = net.dialog().findChild(part);
      EXPECT_TRUE(img->getComponent<SpriteRenderer>()->sprite);
      EXPECT_TRUE(img->getComponent<BoxCollider2D>()->enabled());
    }
    // Closes the dialog again, so that the next pass is a fresh opening with a new choice of
    // games.
    net.pressBack();
  }
}

TEST(QuitDialog, TilesKeepWorkingDuringThePause) {
  DialogGame net;
  net.closePopups();
  net.pressBack();
  ASSERT_EQ(net.engine().timeScale(), 0);
  // Which game the tile shows is not fixed, so the expected page is built from the id read before
  // the tap.
  const std::string shown = net.tile("img1").linkConnect;
  const Vec2 at = mainCamera(net.engine())->worldToScreen(net.dialog().findChild("img1")->position());
  net.engine().input().queuePointerDown(at);
  net.engine().input().queuePointerUp(at);
  // Time stands still here anyway: the tap has to get through on frames alone, with the time scale
  // at 0.
  net.engine().frame(0);
  net.engine().frame(0);
  EXPECT_EQ(net.device->opened, (std::vector<std::string>{"market://details?id=" + shown}));
}

TEST(QuitDialog, PlainLayoutOfflineOrWithoutPromotedGames) {
  // tilesStay tells the two plain cases apart. Offline the tile objects are switched off; online
  // with an empty zone they stay active but their colliders are off, so they can't be tapped.
  struct Case {
    const char* name;
    bool zoneB, online, tilesStay;
  } cases[] = {
      {"offline", true, false, false},
      {"online, zone B empty", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogGame net(c.zoneB);
    net.closePopups();
    // Has to come before the press, because the layout is chosen as the dialog opens.
    net.setOnline(c.online);
    net.pressBack();
    ASSERT_TRUE(net.dialog().activeSelf());
    for (const auto& part : kPromotionOnly) EXPECT_FALSE(net.active(part)) << part;
    for (const auto& part : kPlainOnly) EXPECT_TRUE(net.active(part)) << part;
    EXPECT_EQ(net.active("img1"), c.tilesStay);
    EXPECT_EQ(net.active("img2"), c.tilesStay);
    if (c.tilesStay) {
      for (const char* part : {"img1", "img2"}) {
        EXPECT_FALSE(net.dialog().findChild(part)->getComponent<BoxCollider2D>()->enabled()) << "a tile with no game";
      }
    }
  }
}

TEST(QuitDialog, ReopeningAfterTheConnectionReturnsShowsPromotionAgain) {
  DialogGame net;
  net.closePopups();
  net.setOnline(false);
  net.pressBack();
  // The offline opening switched the tiles off, so the later online one has to switch them back on
  // and not merely leave them as they are.
  EXPECT_FALSE(net.active("img1"));
  net.pressBack();
  net.setOnline(true);
  net.pressBack();
  EXPECT_TRUE(net.active("img1") && net.active("img2") && net.active("rateButt"));
  EXPECT_NE(net.tile("img1").linkConnect, net.tile("img2").linkConnect);
}

TEST(QuitDialog, ButtonsEndThePause) {
  DialogGame net;
  net.closePopups();
  net.pressBack();
  // This reference outlives ContinueGame, which hides the dialog without destroying it, and is
  // used again for QuitGame.
  auto& quit = *net.dialog().getComponent<DialogQuit>();
  quit.MoreGame();
  EXPECT_EQ(net.device->opened, (std::vector<std::string>{"market://details?id=com.vantrellstudio.Pimbletot"}));
  // Start-up has already shown the banner, so the check below compares with this count and not
  // with zero.
  const int shows = net.adCalls("banner.show");
  quit.ContinueGame();
  EXPECT_FALSE(net.dialog().activeSelf());
  EXPECT_EQ(net.engine().timeScale(), 1);
  EXPECT_FALSE(net.engine().audio().paused());
  EXPECT_EQ(net.adCalls("banner.show"), shows + 1);

  // Opens the dialog a second time, so that there is a pause for QuitGame to end.
  net.pressBack();
  ASSERT_EQ(net.engine().timeScale(), 0);
  quit.QuitGame();
  EXPECT_EQ(net.engine().timeScale(), 1);
  EXPECT_FALSE(net.engine().audio().paused());
  EXPECT_TRUE(net.device->quitRequested());
}

TEST(BackKey, ClosesTheEndMenusBeforeItReachesTheDialog) {
  DialogGame net;
  net.closePopups();
  // The wardrobe's end menus, up in front of everything.
  net.engine().createObject("menu1");
  net.engine().createObject("menu2");
  // One press closes both menus together, unlike the popups, which take a press each. The dialog
  // then needs a press of its own.
  net.pressBack();
  EXPECT_FALSE(net.find("menu1"));
  EXPECT_FALSE(net.find("menu2"));
  EXPECT_FALSE(net.dialog().activeSelf()) << "no dialog hidden under the menus";
  EXPECT_EQ(net.engine().timeScale(), 1.f);
  net.pressBack();
  EXPECT_TRUE(net.dialog().activeSelf());
  EXPECT_EQ(net.engine().timeScale(), 0.f);
}

TEST(FullScreen, FramesTheCameraAndLetsSceneObjectsBlockTheInterface) {
  DialogGame net;
  // An exact comparison: the aspect has to be the float 0.6 itself, not a value near it worked out
  // from a screen size.
  EXPECT_EQ(mainCamera(net.engine())->aspect, 0.6f);
  EXPECT_TRUE(net.component<UiHitTester>("Canvas")->blockedBySceneObjects);
}

TEST(FullScreen, WithoutADialogTheBackKeyOnlyClosesPopups) {
  NetGame net;
  net.loadScene("Start");
  net.pressBack();
  net.pressBack();
  // Neither press may start a pause, since there would be no dialog here to end it.
  EXPECT_EQ(net.engine().timeScale(), 1);
  EXPECT_EQ(net.engine().sceneName(), "Start");
}

}  // namespace
}  // namespace pimble::net
