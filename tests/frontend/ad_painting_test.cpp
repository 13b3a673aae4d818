// Ads on screen: the banner strip across the top of the frame (not the bars), the full-screen
// picture over the scene with its close button, plain cards when a picture is missing, and the
// headless runner's scripted ads drawn the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/core/journal.h"
#include "engine/core/text_table.h"
#include "device/sdl/ad_painter.h"
#include "engine/services/scripted_ads.h"
#include "device/sdl/ad_layout.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/house_ads.h"
#include "device/sdl/svg_decoder.h"
#include "device/sdl/tracked_ads.h"
#include "device/sdl/ttf_font.h"
#include "sdl_test_support.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;

// The tests paint frames off screen and read single pixels back, so a plain colour tells which
// layer ended up at a point: orange for the banner picture, green for the full-screen one, sky for
// the camera's background. The fixture writes both pictures to a temporary data folder and builds
// an engine with just a camera. A test then creates and loads ads, advances them by hand until the
// loading delay has passed, and hands the same ads object to the painter.
constexpr Rgba kOrange{255, 128, 0, 255}, kGreen{0, 200, 0, 255}, kSkyBytes{189, 230, 255, 255};

// The rectangle is as large as the picture, so a probe inside the drawn ad finds this colour
// however the picture was scaled.
std::string solidSvg(int w, int h, const char* colour) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" fill=\"" + colour + "\"/></svg>";
}

class AdPainting : public ::testing::Test {
 protected:
  // The pictures go to disk first because the tests look them up in this folder. No text table is
  // set, so these ads carry no mark that could cover a probed pixel.
  void SetUp() override {
    data.write("art/ads/banner_1.svg", solidSvg(600, 100, "#FF8000"));
    data.write("art/ads/house_1.svg", solidSvg(600, 1000, "#00C800"));
    EngineServices services;
    services.assets = std::make_shared<AssetLibrary>(data.path.string());
    addSvgDecoder(*services.assets);
    engine = std::make_unique<testing::TestEngine>(std::move(services));
    Object& cam = (*engine)->createObject("Main Camera");
    // 0.74, 0.9 and 1 times 255 round to 189, 230 and 255, the bytes of kSkyBytes; change the two
    // together.
    cam.addComponent<Camera>().backgroundColor = {0.74f, 0.9f, 1.f, 1.f};
  }
  Texture paint(int w, int h, const AdScreen& ads) {
    std::string error;
    std::optional<Texture> shot = paintOffscreen(**engine, w, h, &ads, error);
    EXPECT_TRUE(shot) << error;
    return shot ? std::move(*shot) : Texture(0, 0);
  }
  // Pixels from the top-left, as on screen.
  static Rgba at(const Texture& t, float x, float y) { return t.getPixel(int(x), t.height() - 1 - int(y)); }
  // run(ads, 0.6) makes six updates of 0.1 s, enough to pass a loading delay of 0.5 s.
  void run(AdService& ads, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) ads.update(0.1f);
  }

  // Declared before the engine and so destroyed after it, since the engine's asset library reads
  // from this folder.
  testing::TempDir data;
  std::unique_ptr<testing::TestEngine> engine;
};

TEST_F(AdPainting, TheBannerCoversTheTopOfTheScreenAcrossTheFrameAndNothingElse) {
  HouseAds ads(findHouseAdPictures(data.path.string()), 0.5);
  auto banner = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  banner->load();
  Texture before = paint(600, 1000, ads);
  EXPECT_EQ(at(before, 300, 50), kSkyBytes) << "not before it has loaded";
  run(ads, 0.6);
  const struct {
    int w, h;
  } shapes[] = {{600, 1000}, {1200, 1000}, {600, 1400}};
  // The strip has to follow the frame sideways but stay at the top edge of the screen, whatever
  // the screen's shape.
  for (const auto s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    const Texture shot = paint(s.w, s.h, ads);
    const Rect frame = frameViewport(**engine, s.w, s.h);
    const Rect strip = bannerRect(adArea(**engine, s.w, s.h), AdPosition::Top);
    EXPECT_EQ(strip.y, 0) << "at the screen's edge";
    EXPECT_EQ(strip.x, frame.x);
    EXPECT_EQ(strip.w, frame.w);
    // Two opposite corners, 3 pixels in, show that the picture fills the strip; the probe 3 pixels
    // below shows that it ends there.
    EXPECT_EQ(at(shot, strip.x + 3, strip.y + 3), kOrange);
    EXPECT_EQ(at(shot, strip.x + strip.w - 3, strip.y + strip.h - 3), kOrange);
    EXPECT_EQ(at(shot, strip.x + strip.w / 2, strip.y + strip.h + 3), kSkyBytes);
    // Where the frame starts at the screen's left edge there is no bar to look at, and the probe
    // would fall on a negative column.
    if (frame.x > 3) {
      EXPECT_NE(at(shot, frame.x - 3, strip.y + 3), kOrange);
    }
  }
  banner->hide();
  EXPECT_EQ(at(paint(600, 1000, ads), 300, 50), kSkyBytes);
}

TEST_F(AdPainting, TheFullScreenAdCoversTheFrameWithItsCloseButtonOnTopAndDarkensTheRest) {
  HouseAds ads(findHouseAdPictures(data.path.string()), 0.5);
  auto ad = ads.createInterstitial("unit");
  ad->load();
  run(ads, 0.6);
  ad->show();
  const Texture shot = paint(1000, 1000, ads);
  const Rect frame = frameViewport(**engine, 1000, 1000);
  EXPECT_EQ(at(shot, frame.x + 5, frame.y + frame.h - 5), kGreen);
  EXPECT_EQ(at(shot, frame.x + frame.w / 2, frame.y + frame.h / 2), kGreen);
  const Rgba beside = at(shot, frame.x - 5, 500);
  EXPECT_NE(beside, kGreen) << "the picture keeps to the frame";
  // The limit of 180 for the three channels together is far below the sky's 189 + 230 + 255 = 674,
  // so an undimmed background fails.
  EXPECT_LT(int(beside.r) + beside.g + beside.b, 3 * 60) << "the paused game beside it is dark: "
                                                        << testing::describe(beside);
  const Rect close = closeButtonRect(frame);
  const Rgba disc = at(shot, close.x + close.w * 0.5f, close.y + close.h * 0.2f);  // between the arms
  const Rgba cross = at(shot, close.x + close.w * 0.5f, close.y + close.h * 0.5f);
  EXPECT_TRUE(testing::near(disc, {255, 255, 255, 255}, 10)) << testing::describe(disc);
  EXPECT_TRUE(testing::near(cross, {0x6B, 0x4A, 0x3A, 255}, 30)) << testing::describe(cross);
  ads.requestClose();
  ads.update(0.016f);
  EXPECT_EQ(at(paint(1000, 1000, ads), 500, 500), kSkyBytes);
}

TEST_F(AdPainting, MissingPicturesStillShowAPlainCardWithAWayOut) {
  // Two ways to have no picture: the first list names a file that does not exist, the second is
  // empty. With a delay of 0, one update loads both ads.
  HouseAds ads({{"art/ads/banner_missing.svg"}, {}}, 0);
  auto banner = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
  auto ad = ads.createInterstitial("unit");
  banner->load(), ad->load();
  ads.update(0.1f);
  const Texture withBanner = paint(600, 1000, ads);
  // On a screen 1000 high, the bottom strip must cover row 950 but not row 850. The card may have
  // any colour but the sky's.
  const Rgba strip = at(withBanner, 300, 950);
  EXPECT_NE(strip, kSkyBytes);
  EXPECT_EQ(at(withBanner, 300, 850), kSkyBytes);
  ad->show();
  const Texture withAd = paint(600, 1000, ads);
  EXPECT_NE(at(withAd, 300, 500), kSkyBytes);
  const Rect close = closeButtonRect(frameViewport(**engine, 600, 1000));
  EXPECT_TRUE(testing::near(at(withAd, close.x + close.w * 0.5f, close.y + close.h * 0.2f), {255, 255, 255, 255}, 10));
}

TEST_F(AdPainting, TheScriptedAdsOfTheHeadlessRunShowWhereverTheyReportAnAd) {
  Journal journal;
  auto scripted = std::make_unique<ScriptedAds>(journal, 0.5, [] { return 0.0; });
  // Taken before the backend moves into the TrackedAds, which owns it from then on. The object
  // itself stays where it is, so the reference and the two callbacks work as long as ads lives.
  ScriptedAds& script = *scripted;
  // Ten seconds is far beyond the 0.6 s this test runs, so the ad closes through requestClose and
  // not by its timer.
  script.setCloseAfterSeconds(10);
  TrackedAds ads(std::move(scripted), findHouseAdPictures(data.path.string()), [&] { return script.fullScreenAdOpen(); },
                 [&] { script.closeNow(); });
  auto banner = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  auto ad = ads.createInterstitial("unit");
  banner->load(), ad->load();
  EXPECT_TRUE(ads.shownBanners().empty());
  run(ads, 0.6);
  ASSERT_EQ(ads.shownBanners().size(), 1u);
  EXPECT_EQ(at(paint(600, 1000, ads), 300, 50), kOrange);
  ad->show();
  EXPECT_EQ(at(paint(600, 1000, ads), 300, 500), kGreen);
  int closed = 0;
  // A count, unlike a flag, also catches a close reported twice. No update runs between the
  // request and the check.
  ad->onClosed = [&] { ++closed; };
  ads.requestClose();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.shownFullScreen());
  EXPECT_FALSE(journal.ads.empty()) << "the scripted backend still records every call";
  // Giving up the handle takes the banner down without a hide() before it.
  banner.reset();
  EXPECT_TRUE(ads.shownBanners().empty());
}

// The mark's pixels: the outline brown of its rim and words, and the white of its tag.
struct MarkInk {
  int brown = 0, white = 0;
};
// Rows are counted from the top and flipped for getPixel: row 50 of 1000 is read at 949. The
// banner's orange and the full-screen ad's green lie outside both tolerances, so neither picture
// adds to the counts.
MarkInk inkIn(const Texture& t, const Rect& r) {
  MarkInk ink;
  for (float y = r.y + 1; y < r.y + r.h - 1; y += 1)
    for (float x = r.x + 1; x < r.x + r.w - 1; x += 1) {
      const Rgba p = t.getPixel(int(x), t.height() - 1 - int(y));
      if (testing::near(p, {0x6B, 0x4A, 0x3A, 255}, 40)) ++ink.brown;
      if (testing::near(p, {255, 255, 255, 255}, 8)) ++ink.white;
    }
  return ink;
}

TEST_F(AdPainting, EveryAdWearsAnAdMarkInThePlayersLanguage) {
  // The engines below read their assets from the temporary folder, so the font for the words must
  // be there too.
  fs::create_directories(data.path / "fonts");
  fs::copy_file(fs::path(PIMBLE_GAME_DATA_DIR) / "fonts" / "DejaVuSans.ttf", data.path / "fonts" / "DejaVuSans.ttf",
                fs::copy_options::overwrite_existing);
  std::string error;
  const TextTable texts = TextTable::fromJson(
      nlohmann::json::parse(R"({"en": {"ad.mark": "Ad"}, "es": {"ad.mark": "Anuncio"}})"), "texts", error);
  ASSERT_EQ(error, "");
  HouseAds ads(findHouseAdPictures(data.path.string()), 0);
  auto banner = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  auto ad = ads.createInterstitial("unit");
  banner->load();
  ads.update(0.1f);
  struct Case {
    const char* language;  // nullptr: no words at all
    bool marked;
  } cases[] = {{"en", true}, {"es", true}, {nullptr, false}};
  std::map<std::string, float> widths;
  // The ads and the loaded banner last through the loop, while the engine is built anew for each
  // language.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language ? c.language : "no words");
    EngineServices services;
    services.assets = std::make_shared<AssetLibrary>(data.path.string());
    addSvgDecoder(*services.assets);
    addTtfFonts(*services.assets);
    if (c.language) {
      services.texts = std::make_shared<const TextTable>(texts);
      services.language = c.language;
    }
    testing::TestEngine shown(std::move(services));
    shown->createObject("Main Camera").addComponent<Camera>();
    const Rect frame = frameViewport(*shown, 600, 1000);
    const Rect strip = bannerRect(frame, AdPosition::Top);
    const Rect mark = AdPainter::markRect(strip, true);
    std::optional<Texture> shot = paintOffscreen(*shown, 600, 1000, &ads, error);
    ASSERT_TRUE(shot) << error;
    const MarkInk onBanner = inkIn(*shot, mark);
    // A mark needs more than 40 pixels of both inks, and one comparison serves both outcomes: 300
    // brown with 10 white pixels counts as no mark.
    EXPECT_EQ(onBanner.brown > 40 && onBanner.white > 40, c.marked) << onBanner.brown << " " << onBanner.white;
    // A longer word widens the tag to the right, over the banner.
    const Rect past{mark.x + mark.w, mark.y, mark.h, mark.h};
    widths[c.language ? c.language : ""] = float(inkIn(*shot, past).white);
    // Loaded again in each round, since the round before showed and closed it.
    ad->load();
    ads.update(0.1f);
    ad->show();
    std::optional<Texture> full = paintOffscreen(*shown, 600, 1000, &ads, error);
    ASSERT_TRUE(full) << error;
    // The mark's place follows the picture, here 600 by 1000 fitted into the frame, and not the
    // frame itself.
    const MarkInk onAd = inkIn(*full, AdPainter::markRect(fitInside(frame, 600, 1000), false));
    EXPECT_EQ(onAd.brown > 40 && onAd.white > 40, c.marked) << onAd.brown << " " << onAd.white;
    // Closed before the next round, whose first paint must show the banner with no full-screen ad
    // over it.
    ads.requestClose();
    ads.update(0.016f);
  }
  EXPECT_GT(widths["es"], widths["en"]);
}

}  // namespace
}  // namespace pimble
