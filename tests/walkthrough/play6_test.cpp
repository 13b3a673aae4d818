// Level 6's face finishing played from its committed walkthrough: the mask washed off under the
// sponge, the nose strip's stay, the stray hairs plucked and the brows brushed, each tool parked
// or gone and the next offered in turn, then the next control starting level 7.
#include "walkthrough.h"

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
  EXPECT_EQ((*object(finished, "BtnNext"))["animatorEnabled"], true);
  EXPECT_EQ(activeNamed(finished, "FinishEffect"), 1);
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

}  // namespace
}  // namespace pimble::walkthrough
