// Level 1 played from its committed walkthrough in the third skin: brushing, rinsing and drying
// in turn, the finish, and the next control opening the bonus face wash. Each checkpoint is its
// own run that stops at that moment.
#include <cmath>

#include "walkthrough.h"

namespace pimble::walkthrough {
namespace {

// Active, back at `home`, and not to be taken again.
void expectParked(const json& dump, const std::string& tool, double x, double y) {
  SCOPED_TRACE(tool);
  const json* o = object(dump, tool);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ((*o)["activeInHierarchy"], true);
  EXPECT_EQ((*o)["colliderEnabled"], false);
  EXPECT_NEAR((*o)["position"][0].get<double>(), x, 1e-3);
  EXPECT_NEAR((*o)["position"][1].get<double>(), y, 1e-3);
}

class Play1Walkthrough : public ::testing::Test {
 protected:
  Play1Walkthrough() { player.presetPrefs({{"Mauda_Character", 2}}); }
  json playUntil(double seconds) { return player.play(seconds, "", "--seed 5"); }
  Player player{"Play1"};
};

TEST_F(Play1Walkthrough, ToolsTakeTheirTurnsInOrder) {
  const json offered = playUntil(2.95);
  ASSERT_EQ(offered["scene"], "Play1");
  EXPECT_EQ((*object(offered, "Baby/Head"))["sprite"], "art/baby/head_2.svg") << "the chosen skin";
  EXPECT_TRUE(usable(offered, "Toothbrush"));
  EXPECT_FALSE(usable(offered, "Cup"));
  EXPECT_FALSE(usable(offered, "Towel"));

  const json brushing = playUntil(6.25);
  EXPECT_EQ(activeNamed(brushing, "Brushing"), 1);
  EXPECT_EQ((*object(brushing, "Toothbrush"))["active"], false);
  EXPECT_EQ((*object(brushing, "Baby/Head/Mouth"))["sprite"], "art/baby/mouth_brush.svg");
  EXPECT_EQ(activeNamed(brushing, "Foam"), 1);

  const json brushed = playUntil(9.05);
  EXPECT_EQ(object(brushed, "Brushing"), nullptr);
  EXPECT_FALSE(usable(brushed, "Toothbrush"));
  EXPECT_TRUE(usable(brushed, "Cup"));
  EXPECT_FALSE(usable(brushed, "Towel"));

  const json rinsed = playUntil(13.35);
  expectParked(rinsed, "Toothbrush", -2.1, -3.5);
  EXPECT_EQ(object(rinsed, "Rinsing"), nullptr);
  EXPECT_EQ(object(rinsed, "Foam"), nullptr);
  EXPECT_FALSE(usable(rinsed, "Cup"));
  EXPECT_TRUE(usable(rinsed, "Towel"));
  EXPECT_EQ(activeNamed(rinsed, "WaterDrop"), 9) << "the face is wet";

  const json finished = playUntil(18.65);
  ASSERT_EQ(finished["scene"], "Play1");
  expectParked(finished, "Toothbrush", -2.1, -3.5);
  expectParked(finished, "Cup", 0, -3.55);
  EXPECT_EQ(object(finished, "Towel"), nullptr) << "the towel slid home and went";
  EXPECT_EQ(activeNamed(finished, "WaterDrop"), 0);
  EXPECT_EQ((*object(finished, "BtnNext"))["animatorEnabled"], true);
  EXPECT_EQ(activeNamed(finished, "Button"), 1);
  EXPECT_EQ(activeNamed(finished, "FinishEffect"), 1);
}

TEST_F(Play1Walkthrough, TheNextControlOpensTheFaceWashAndTheRunSoundsLikeIt) {
  const json d = playUntil(24.75);
  // Straight to the bonus scene: no loading screen, and level 2 is not started yet.
  EXPECT_EQ(scenesEntered(d), (std::vector<std::string>{"Play1", "Play1b"}));
  ASSERT_EQ(d["scene"], "Play1b");
  EXPECT_TRUE(usable(d, "FaceWash")) << "the face wash offers its first tool";
  EXPECT_FALSE(d["prefs"].contains("UnlockLevel2"));

  // Each tool announced, its action, the cheer; the towel's squeaks, and the fanfare instead of
  // a last cheer.
  const std::vector<std::string> expected = {
      "BGScreen:sounds/open.wav",       "Narrator:sounds/voice_lets_brush.ogg", "Toothbrush:sounds/pop.wav",
      "Brushing:sounds/brush.wav",      "BGScreen:cheer",                       "Cup:sounds/pop.wav",
      "Rinsing:sounds/water.wav",       "BGScreen:cheer",                       "Towel:sounds/splash.wav",
      "Towel:sounds/squeak.wav",        "BGScreen:sounds/fanfare.wav",          "FinishEffect/AllClean:sounds/voice_all_clean.ogg"};
  EXPECT_EQ(stepsHeard(d, "sounds/voice_all_clean.ogg"), expected);
}

// Within the frame (6 x 10 units about the origin), counting half a confetti piece's size.
bool inFrame(const json& o) {
  const double x = o["position"][0], y = o["position"][1];
  return o["activeInHierarchy"] == true && std::abs(x) < 3.2 && std::abs(y) < 5.2;
}

TEST_F(Play1Walkthrough, TheBabySaysAllCleanWithMovingLipsAndTheConfettiFallsAway) {
  // A child who waits after the towel instead of going on.
  const std::string waits = player.inputBefore(18.75);
  const json after = player.play(21.5, waits, "--seed 5");
  expectLipsMoveThroughLine(player.play(19.2, waits, "--seed 5"), after, "sounds/voice_all_clean.ogg",
                            "FinishEffect/HappyMouth");
  for (const json& o : after["objects"]) {
    if (o["name"].get<std::string>().rfind("Confetti", 0) == 0) {
      EXPECT_FALSE(inFrame(o)) << o["path"] << " lies over the parked tools";
    }
  }
  expectParked(after, "Toothbrush", -2.1, -3.5);
  expectParked(after, "Cup", 0, -3.55);
}

}  // namespace
}  // namespace pimble::walkthrough
