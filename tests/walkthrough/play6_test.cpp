// Level 6 played from its committed walkthrough: the mask washed off under the sponge (the stray
// hairs under it coming to light), the nose strip's stay, the stray hairs plucked and the brows
// brushed, each tool parked or gone and the next offered in turn; then the makeup chosen from its
// panels, a photo kept as a real PNG, and the next control starting level 7; a second launch
// shows the makeup again. A chosen lipstick talks with the mouth through each "So pretty!" line
// and is back as chosen after it.
#include "walkthrough.h"
#include "walkthrough/wardrobe_checks.h"

namespace pimble::walkthrough {
namespace {

class Play6Walkthrough : public ::testing::Test {
 protected:
  json playUntil(double seconds) { return player.play(seconds, "", "--seed 3"); }
  Player player{"Play6"};
};

TEST_F(Play6Walkthrough, EachToolTakesItsTurn) {
  const json offered = playUntil(1.8);
  ASSERT_EQ(offered["scene"], "Play6");
  EXPECT_TRUE(usable(offered, "MaskTools/Sponge"));
  EXPECT_EQ(activeNamed(offered, "NoseStrip"), 0) << "the next groups wait";
  EXPECT_EQ(activeNamed(offered, "Tweezers"), 0);
  const int mask = (*object(offered, "Mask"))["sortingOrder"];
  for (const json& o : offered["objects"]) {
    if (o["name"] == "Longmaythua" || o["name"] == "Longmayroi") {
      EXPECT_LT(o["sortingOrder"].get<int>(), mask) << o["name"] << " shows only as the mask goes";
    }
  }

  const json washing = playUntil(4.2);
  EXPECT_EQ(activeNamed(washing, "Water"), 1) << "water runs while the sponge is held";

  const json washed = playUntil(7.7);
  EXPECT_EQ(object(washed, "MaskTools/Sponge"), nullptr) << "the mask's group went";
  EXPECT_EQ(activeNamed(washed, "FaceShine"), 1);
  EXPECT_TRUE(usable(washed, "NoseTools/NoseStrip"));

  const json staying = playUntil(11.3);
  const json* strip = object(staying, "NoseTools/NoseStrip");
  ASSERT_NE(strip, nullptr);
  EXPECT_NEAR((*strip)["position"][1].get<double>(), 1.07, 1e-3) << "on the nose";
  EXPECT_EQ(activeNamed(staying, "NoseSpots"), 1);

  const json nose = playUntil(13.6);
  EXPECT_EQ(activeNamed(nose, "NoseSpots"), 0);
  EXPECT_EQ(object(nose, "NoseTools/NoseStrip"), nullptr) << "the nose group slid away and went";
  EXPECT_TRUE(usable(nose, "BrowTools/Tweezers"));
  EXPECT_FALSE(usable(nose, "BrowTools/BrowBrush"));
  EXPECT_EQ(activeNamed(nose, "Longmaythua"), 5);

  const json plucked = playUntil(17.5);
  EXPECT_EQ(activeNamed(plucked, "Longmaythua"), 0);
  EXPECT_TRUE(parked(plucked, "BrowTools/Tweezers"));
  EXPECT_TRUE(usable(plucked, "BrowTools/BrowBrush"));
  EXPECT_EQ(activeNamed(plucked, "Longmayroi"), 4);

  const json finished = playUntil(22.7);
  ASSERT_EQ(finished["scene"], "Play6");
  EXPECT_EQ(activeNamed(finished, "Longmayroi"), 0);
  EXPECT_TRUE(parked(finished, "BrowTools/BrowBrush"));
  EXPECT_EQ((*object(finished, "Makeup"))["animatorEnabled"], true) << "the makeup comes next";
  EXPECT_EQ(activeNamed(finished, "FinishEffect"), 1);
  EXPECT_FALSE(object(finished, "Buttons/PhotoCorner")->at("activeInHierarchy")) << "the next control waits";
}

const std::vector<std::pair<std::string, std::string>> kMadeUp = {
    {"Baby/Head/Mat", "art/dressup/eyes_green.svg"},       {"Baby/Head/Mimat", "art/dressup/lashes_long.svg"},
    {"Baby/Head/Phanma", "art/dressup/blush_pink.svg"},    {"Baby/Head/Sonmoi", "art/dressup/lips_berry.svg"},
    {"Baby/Head/Phanmat", "art/dressup/shadow_gold.svg"},  {"Baby/Head/Longmay", "art/dressup/brows_natural.svg"},
};

TEST_F(Play6Walkthrough, TheMakeupThenAPhotoThenTheNextControl) {
  const json panels = playUntil(24.5);
  EXPECT_TRUE(usable(panels, "Makeup/Canvas/Gr_Icon/IconMat"));
  for (const auto& [layer, item] : kMadeUp) EXPECT_EQ(shows(panels, layer), "") << layer << " starts bare";
  // The care tools and the washed face's shine have given way to the makeup (and the photo).
  for (const char* gone : {"BrowTools/Tweezers", "BrowTools/BrowBrush", "FaceShine"})
    EXPECT_FALSE(object(panels, gone)->at("activeInHierarchy")) << gone;

  const json madeUp = playUntil(43.5);
  for (const auto& [layer, item] : kMadeUp) EXPECT_EQ(shows(madeUp, layer), item) << layer;
  EXPECT_FALSE(object(madeUp, "Makeup/Canvas")->at("activeInHierarchy")) << "done: the panels gave way";
  EXPECT_TRUE(usable(madeUp, "Buttons/PhotoCorner/BtnCamera"));
  EXPECT_TRUE(usable(madeUp, "Buttons/PhotoCorner/BtnNext/Button"));
  EXPECT_EQ(pref(madeUp, "Mat"), 2);
  EXPECT_EQ(pref(madeUp, "Phanmat"), 3);

  Player fresh("Play6");
  const json d = fresh.play(150, "", "--seed 3 " + picturesArgs(fresh));
  const auto photos = savedPhotos(d, fresh);
  ASSERT_EQ(photos.size(), 1u);
  ASSERT_TRUE(photos[0]) << "the saved photo decodes";
  EXPECT_EQ(photos[0]->width(), 480);
  EXPECT_EQ(pref(d, "UnlockLevel7"), 1);
  EXPECT_EQ(pref(d, "Sonmoi"), 2);

  // A second launch on the same preference file: the same makeup before any tap.
  const json again = fresh.play(1, "/dev/null");
  for (const auto& [layer, item] : kMadeUp) EXPECT_EQ(shows(again, layer), item) << layer;
  // and the kept lipstick moves with the mask finish's line, then is back as it was
  const json midLine = fresh.play(22.5, "", "--seed 3");
  EXPECT_EQ(object(midLine, "Baby/Head/Sonmoi")->at("activeInHierarchy"), false);
  EXPECT_EQ(shows(midLine, "Baby/Head/MouthTalk/Sonmoi"), "art/dressup/lips_berry.svg");
  const json after = fresh.play(23.9, "", "--seed 3");
  EXPECT_EQ(object(after, "Baby/Head/Sonmoi")->at("activeInHierarchy"), true);
  EXPECT_EQ(shows(after, "Baby/Head/Sonmoi"), "art/dressup/lips_berry.svg");
}

TEST_F(Play6Walkthrough, TheNextControlStartsLevelSevenThroughTheLoadingScreen) {
  const json d = playUntil(150);
  EXPECT_EQ(pref(d, "UnlockLevel7"), 1);
  EXPECT_EQ(pref(d, "Scene"), 7);
  const std::vector<std::string> scenes = scenesEntered(d);
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[1], "Loading");
  EXPECT_TRUE(askedFor(d, "Play7"));
}

// The chosen lipstick is not painted still over the talking mouth: through the line it steps
// aside and the talking mouth wears the same lips, squashing with them; then it is back as chosen.
TEST_F(Play6Walkthrough, ThePhotoFinishSaysSoPrettyWithMovingLipsAndTheSmileComesAfter) {
  const std::string watches = player.inputBefore(49.0);
  const json midLine = player.play(48.2, watches, "--seed 3");
  const json after = player.play(49.6, watches, "--seed 3");
  expectLipsMoveThroughLine(midLine, after, "sounds/voice_so_pretty.ogg", "FinishEffect/HappyMouth");

  const std::string chosen = "art/dressup/lips_berry.svg";
  ASSERT_NE(object(midLine, "Baby/Head/Sonmoi"), nullptr);
  EXPECT_EQ(object(midLine, "Baby/Head/Sonmoi")->at("activeInHierarchy"), false) << "the still lips stepped aside";
  const json* talking = object(midLine, "Baby/Head/MouthTalk/Sonmoi");
  ASSERT_NE(talking, nullptr) << "the talking mouth wears the lipstick";
  EXPECT_EQ((*talking)["activeInHierarchy"], true);
  EXPECT_EQ(shows(midLine, "Baby/Head/MouthTalk/Sonmoi"), chosen);

  ASSERT_NE(object(after, "Baby/Head/Sonmoi"), nullptr);
  EXPECT_EQ(object(after, "Baby/Head/Sonmoi")->at("activeInHierarchy"), true) << "the lips are back";
  EXPECT_EQ(shows(after, "Baby/Head/Sonmoi"), chosen);
  EXPECT_EQ(pref(after, "Sonmoi"), 2);
}

}  // namespace
}  // namespace pimble::walkthrough
