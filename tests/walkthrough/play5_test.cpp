// Level 5, masks, played from its committed walkthrough: the cream jar pinned on the face while
// it dabs and back in its place after, the puff spreading the cream, the mask painted on under
// the brush, both eyes covered by each cucumber tool in turn, then the next control starting
// level 6 through the loading screen.
#include "walkthrough.h"

namespace pimble::walkthrough {
namespace {

class Play5Walkthrough : public ::testing::Test {
 protected:
  // Each checkpoint is a new run from the start, so all of them pass the same seed; with differing
  // seeds the checkpoints would not belong to one and the same playthrough.
  json playUntil(double seconds) { return player.play(seconds, "", "--seed 4"); }
  Player player{"Play5"};
};

// Reads the position without a null check, so the path must name an object present in the dump.
double y(const json& dump, const std::string& path) { return (*object(dump, path))["position"][1].get<double>(); }

TEST_F(Play5Walkthrough, EachToolTakesItsTurn) {
  const json offered = playUntil(1.8);
  ASSERT_EQ(offered["scene"], "Play5");
  EXPECT_TRUE(usable(offered, "Jar"));
  // Strictly greater: with equal orders the check fails, because the jar would not be certain to
  // be drawn on top.
  for (const char* under : {"Brush", "CoolCucumber"})
    EXPECT_GT(object(offered, "Jar/Pot")->at("sortingOrder"), object(offered, under)->at("sortingOrder"))
        << "the jar offered is drawn over the " << under << " resting on its spot";
  for (const char* waiting : {"Puff", "Brush", "Cucumber", "CoolCucumber"}) EXPECT_FALSE(usable(offered, waiting)) << waiting;

  const json dabbing = playUntil(4.0);
  EXPECT_NEAR(y(dabbing, "Jar"), 1.25, 1e-3) << "pinned on the face";
  EXPECT_FALSE(usable(dabbing, "Jar"));
  // The dabs appear one after another: the first two are on the face at 4.0 while the fourth is
  // not, and by 5.7 the fourth is there and the puff is offered.
  EXPECT_EQ(activeNamed(dabbing, "Dab1") + activeNamed(dabbing, "Dab2"), 2);
  EXPECT_EQ(activeNamed(dabbing, "Dab4"), 0);

  const json creamed = playUntil(5.7);
  EXPECT_EQ(activeNamed(creamed, "Dab4"), 1);
  EXPECT_TRUE(usable(creamed, "Puff"));

  const json spread = playUntil(10.0);
  EXPECT_TRUE(parked(spread, "Jar"));
  // The pot is checked besides the jar that holds it, because a child left displaced would not
  // show in its parent's position.
  for (const char* part : {"Jar", "Jar/Pot"}) {
    const json& rest = (*object(spread, part))["position"];
    EXPECT_NEAR(rest[0].get<double>(), -1.9, 1e-3) << part << ", done, is back in its place, not over the lamp";
    EXPECT_NEAR(rest[1].get<double>(), -3.4, 1e-3) << part;
  }
  EXPECT_TRUE(parked(spread, "Puff"));
  EXPECT_TRUE(usable(spread, "Brush"));

  const json painted = playUntil(17.0);
  EXPECT_TRUE(parked(painted, "Brush"));
  EXPECT_EQ(object(painted, "Cream/CreamLayer"), nullptr) << "the cream under the mask went with the mask done";
  EXPECT_TRUE(usable(painted, "Cucumber"));

  const json covered = playUntil(20.5);
  EXPECT_TRUE(parked(covered, "Cucumber"));
  EXPECT_EQ(activeNamed(covered, "EyeL") + activeNamed(covered, "EyeR"), 2) << "slices on both eyes";
  EXPECT_FALSE(usable(covered, "CoolCucumber"));

  const json again = playUntil(23.6);
  // Both tools put their slices at EyeL and EyeR, so the first pair has to be gone before the
  // second tool's turn.
  EXPECT_EQ(activeNamed(again, "EyeL") + activeNamed(again, "EyeR"), 0) << "the first slices left";
  EXPECT_TRUE(usable(again, "CoolCucumber"));

  const json finished = playUntil(29.6);
  ASSERT_EQ(finished["scene"], "Play5");
  EXPECT_TRUE(parked(finished, "CoolCucumber"));
  EXPECT_EQ((*object(finished, "BtnNext"))["animatorEnabled"], true);
  EXPECT_EQ(activeNamed(finished, "BtnReplay"), 1);
  const json& log = finished["log"];
  // back() on an empty log has nothing to return, so the test stops here in that case.
  ASSERT_FALSE(log.empty());
  // stof reads the number at the start of the entry and ignores text after it. The check takes the
  // last entry of the log, so any line logged later than the coverage would be read in its place.
  EXPECT_GE(std::stof(log.back().get<std::string>()), 99.f) << "the mask's coverage when the brush was let go";
}

TEST_F(Play5Walkthrough, TheNextControlStartsLevelSixThroughTheLoadingScreen) {
  const json d = playUntil(150);
  EXPECT_EQ(pref(d, "UnlockLevel6"), 1);
  const std::vector<std::string> scenes = scenesEntered(d);
  // Three scenes are needed because Play6 must actually have been entered after the loading
  // screen, not just requested.
  ASSERT_GE(scenes.size(), 3u);
  EXPECT_EQ(scenes[1], "Loading");
  EXPECT_EQ(scenes[2], "Play6");
}

}  // namespace
}  // namespace pimble::walkthrough
