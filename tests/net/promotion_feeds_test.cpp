// The loaders of the promoted-games store on real HTTP: zone AC and ACEnd sheets, the zone-B
// XML feed cut into icon quarters, and everything a server can get wrong.
#include <gtest/gtest.h>

#include "ads/app_in_app_getter.h"
#include "ads/icon_sheet.h"
#include "ads/load_ads_in_app.h"
#include "ads/load_ads_in_app_zone_b.h"
#include "net/net_game.h"
#include "engine/render/sprite.h"

namespace pimble::net {
namespace {

using Store = AppInAppGetter;

// The colour in the middle of a sprite's rectangle.
Rgba centreColour(const Sprite& s) {
  // Halfway into the rectangle is well clear of its edges: for the top-left quarter of an 8 x 8
  // sheet, {0, 4, 4, 4}, it reads pixel (2, 6).
  return s.texture->getPixel(int(s.rect.x + s.rect.w / 2), int(s.rect.y + s.rect.h / 2));
}

TEST(IconSheet, QuartersAreHalvesRoundedDownFromTheBottomLeft) {
  // Rows count from the bottom, so the upper quarters, 0 and 1, start at half the height. For 9 x
  // 7 the halves are 4 and 3, which leaves column 8 and row 6 unused.
  struct Case {
    int w, h, index;
    Rect rect;
  } cases[] = {
      {8, 6, 0, {0, 3, 4, 3}}, {8, 6, 1, {4, 3, 4, 3}}, {8, 6, 2, {0, 0, 4, 3}}, {8, 6, 3, {4, 0, 4, 3}},
      // Odd sides: the rightmost column and the topmost row belong to no quarter.
      {9, 7, 0, {0, 3, 4, 3}}, {9, 7, 1, {4, 3, 4, 3}}, {9, 7, 3, {4, 0, 4, 3}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sheetQuarterRect(c.w, c.h, c.index), c.rect) << c.w << "x" << c.h << " #" << c.index;
  // Half of a width of 1 rounds down to 0, so there is no quarter to cut.
  auto tiny = std::make_shared<Texture>(1, 5);
  EXPECT_EQ(sheetQuarter(tiny, 0), nullptr) << "too narrow for quarters";
  // Valid indexes run from 0 to 3.
  EXPECT_EQ(sheetQuarter(std::make_shared<Texture>(4, 4), 4), nullptr);
  const auto q = sheetQuarter(std::make_shared<Texture>(4, 4), 2);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(q->pixelsPerUnit, 100);
}

// stored tells whether the entry carries its ids and picture. An entry appears in slot 0 either
// way, so callers must look at its contents and not just at whether it exists.
struct ZoneAcCase {
  const char* name;
  std::function<void(test::HttpTestServer&)> serve;
  bool stored;
};

TEST(ZoneAcLoader, StoresTheWholeSheetOrAnEmptyEntryOnAnyFailure) {
  const ZoneAcCase cases[] = {
      {"good sheet", [](auto& s) { s.serveBytes("/ac.png", iconSheetPng(8, 6), "image/png"); }, true},
      {"missing", [](auto&) {}, false},
      {"server error", [](auto& s) { s.serveText("/ac.png", "oops", 500); }, false},
      {"not a picture", [](auto& s) { s.serveText("/ac.png", "GIF89a garbage"); }, false},
      {"cut short", [](auto& s) { s.serveTruncated("/ac.png", std::string(400, 'x'), 40); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetGame net;
    c.serve(net.server);
    // No scene is loaded, so the loader works only on what the test hands to ParseDataServer.
    auto& loader = net.engine().createObject("LoadAdsApp").addComponent<LoadAdsInApp>();
    loader.ParseDataServer("app.one,app.two,app.three,app.four", "{server}/ac.png");
    EXPECT_EQ(Store::state(net.engine()).LengthZoneAC, 2) << "the id list and an empty entry";
    EXPECT_FALSE(Store::GetGame_ZoneAC(net.engine())) << "slot 0 is empty while the sheet loads";
    net.settle();
    const auto game = Store::GetGame_ZoneAC(net.engine());
    ASSERT_TRUE(game);
    if (c.stored) {
      // Zone AC keeps the whole id list as one link and the whole sheet as one picture, unlike
      // zone B, which splits both by slot.
      EXPECT_EQ(game->GetLink(), "app.one,app.two,app.three,app.four");
      ASSERT_TRUE(game->GetImage());
      EXPECT_EQ(game->GetImage()->rect, (Rect{0, 0, 8, 6}));
      EXPECT_EQ(game->GetImage()->pivot, (Vec2{0.5f, 0.5f}));
    } else {
      // A failed picture drops the id list as well, so no link is left without an image.
      EXPECT_EQ(game->GetLink(), "");
      EXPECT_FALSE(game->GetImage());
    }
  }
}

TEST(ZoneAcLoader, EndZoneIsFilledSeparatelyAndEachEntryIsTakenOnce) {
  NetGame net;
  net.server.serveBytes("/ac.png", iconSheetPng(), "image/png");
  net.server.serveBytes("/end.png", iconSheetPng(6, 6), "image/png");
  auto& loader = net.engine().createObject("LoadAdsApp").addComponent<LoadAdsInApp>();
  // The end zone is started first and both downloads are in flight together, so each answer has to
  // find its own zone whatever the order of the calls.
  loader.ParseDataServerEnd("e.one,e.two,e.three,e.four", "{server}/end.png");
  loader.ParseDataServer("a.one,a.two,a.three,a.four", "{server}/ac.png");
  net.settle();
  EXPECT_EQ(Store::GetGame_ZoneACEnd(net.engine())->GetLink(), "e.one,e.two,e.three,e.four");
  EXPECT_EQ(Store::GetGame_ZoneAC(net.engine())->GetLink(), "a.one,a.two,a.three,a.four");
  // The entry list's empty second entry is never processed, and nothing is left after it.
  loader.ParseDataGame();
  loader.ParseDataGame();
  loader.ParseDataGame();
  net.settle();
  // A count of 1 shows that the extra ParseDataGame calls did not fetch the sheet again.
  EXPECT_EQ(net.server.hits("/ac.png"), 1);
}

// Position matters here, not names: the declaration is node 0 and the root node 1, with the ids as
// its first child and the sheet as its second. Without the declaration the root moves to node 0
// and the feed gives no slots.
std::string feed(const std::string& ids, const std::string& sheet) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<promo>\n  <ids>" + ids + "</ids>\n  <sheet>" + sheet +
         "</sheet>\n</promo>";
}

// Pads a feed with trailing whitespace to exactly `length` characters.
std::string padded(std::string text, size_t length) {
  // resize would cut a text longer than length, so the feed passed in must be shorter.
  text.resize(length, ' ');
  return text;
}

// The same length in characters, padded by a comment of two-byte letters ("é").
std::string paddedWide(std::string text, size_t length) {
  // The empty comment takes 7 characters. The 120-character feed padded to 999 therefore gets 999
  // - 120 - 7 = 872 letters, which makes 1871 bytes. The text must be plain ASCII, so that size()
  // counts characters, and at least 7 shorter than length, or the unsigned subtraction wraps.
  const size_t letters = length - text.size() - std::string("<!---->").size();
  text += "<!--";
  for (size_t i = 0; i < letters; ++i) text += "\xC3\xA9";
  return text + "-->";
}

// The NetGame base is built first, so engine() can already be used to create the loader in the
// initializer list. The answers and LinkServer are set before run(), because the request starts in
// the first frame.
struct NetFeed : NetGame {
  LoadAdsInApp_ZoneB& loader;
  explicit NetFeed(const std::string& body)
      : loader(engine().createObject("LoadAdsZoneB").addComponent<LoadAdsInApp_ZoneB>()) {
    server.serveText("/zone-b.xml", body);
    server.serveBytes("/sheet.png", iconSheetPng(), "image/png");
    loader.LinkServer = "{server}/zone-b.xml";
    run(0.1);
  }
  std::vector<std::string> slots() {
    std::vector<std::string> out;
    for (const auto& g : Store::state(engine()).games_zoneB) out.push_back(g ? g->GetLink() : "<none>");
    return out;
  }
};

TEST(ZoneBLoader, OneSheetGivesEachIdItsQuarterInSheetOrder) {
  NetFeed net(feed("app.one,app.two,app.three,app.four", "{server}/sheet.png"));
  ASSERT_EQ(net.slots(), (std::vector<std::string>{"app.one", "app.two", "app.three", "app.four"}));
  const auto& games = Store::state(net.engine()).games_zoneB;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(games[i]->GetImage()) << i;
    // iconSheetPng gives each quarter its own colour, so a swapped or flipped cut shows up as the
    // wrong colour.
    EXPECT_EQ(centreColour(*games[i]->GetImage()), kQuarterColours[i]) << "slot " << i;
    EXPECT_EQ(games[i]->GetImage()->rect.w, 4);
  }
  EXPECT_EQ(net.server.hits("/sheet.png"), 1) << "one download serves all four ids";
}

TEST(ZoneBLoader, FeedShapesAndSizes) {
  const std::string good = feed("a.1,a.2,a.3,a.4", "{server}/sheet.png");
  // The limit counts characters and not bytes: 999 pass even when they take more than 1000 bytes,
  // and 1000 are refused. A feed that cannot be used makes no slots, whereas a missing sheet
  // leaves a slot per id with nothing in it. A fifth id gets a slot too, but it stays empty
  // because a sheet has only four quarters.
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> slots;
  } cases[] = {
      {"999 characters", padded(good, 999), {"a.1", "a.2", "a.3", "a.4"}},
      {"1000 characters", padded(good, 1000), {}},
      {"999 characters in more than 1000 bytes", paddedWide(good, 999), {"a.1", "a.2", "a.3", "a.4"}},
      {"1000 characters with two-byte ones", paddedWide(good, 1000), {}},
      {"empty", "", {}},
      {"not XML", "a.1,a.2|sheet", {}},
      {"no declaration: the root is node 0", "<promo><ids>a.1</ids><sheet>x</sheet></promo>", {}},
      {"root with one child", "<?xml version=\"1.0\"?><promo><ids>a.1,a.2</ids></promo>", {}},
      {"element names are not read", "<?xml version=\"1.0\"?><x><y>a.1,a.2</y><z>{server}/sheet.png</z></x>", {"a.1", "a.2"}},
      {"spaces after commas stay", feed("a.1, a.2,a.3,a.4", "{server}/sheet.png"), {"a.1", " a.2", "a.3", "a.4"}},
      {"more than four ids", feed("a.1,a.2,a.3,a.4,a.5", "{server}/sheet.png"), {"a.1", "a.2", "a.3", "a.4", "<none>"}},
      {"sheet missing", feed("a.1,a.2,a.3,a.4", "{server}/nothing.png"), {"<none>", "<none>", "<none>", "<none>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own game and server, so slots from one feed cannot carry over to the
    // next.
    NetFeed net(c.body);
    EXPECT_EQ(net.slots(), c.slots);
  }
}

TEST(ZoneBLoader, AFailedOrSlowFeedStoresNothing) {
  NetGame net;
  net.server.serveText("/zone-b.xml", "busy", 503);
  auto& loader = net.engine().createObject("LoadAdsZoneB").addComponent<LoadAdsInApp_ZoneB>();
  loader.LinkServer = "{server}/zone-b.xml";
  net.run(0.1);
  EXPECT_EQ(net.server.hits("/zone-b.xml"), 1);
  EXPECT_EQ(Store::state(net.engine()).LengthZoneB, 0);
  // Another second of frames gives a retry time to show up in the count.
  net.run(1);
  EXPECT_EQ(net.server.hits("/zone-b.xml"), 1) << "never retried";
}

TEST(ZoneBLoader, SurvivesSceneLoadsAndAnswersAfterItsObjectIsGone) {
  NetGame net;
  // The delay keeps the answer from arriving before the holder is destroyed below.
  net.server.serveDelayed("/zone-b.xml", feed("a.1,a.2,a.3,a.4", "{server}/sheet.png"), std::chrono::milliseconds(50));
  Object& holder = net.engine().createObject("LoadAdsZoneB");
  holder.addComponent<LoadAdsInApp_ZoneB>().LinkServer = "{server}/zone-b.xml";
  // The object is persistent as soon as it has the component, before a frame has run.
  EXPECT_TRUE(net.engine().isPersistent(&holder));
  net.engine().frame(0);  // starts the request
  net.engine().destroy(&holder);
  // Waits for the late answer, which has to be dropped without reaching the destroyed loader, so
  // the store stays empty.
  net.settle();
  EXPECT_EQ(Store::state(net.engine()).LengthZoneB, 0);
}

}  // namespace
}  // namespace pimble::net
