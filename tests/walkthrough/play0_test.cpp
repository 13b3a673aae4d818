// Snack time played by its committed walkthrough: two foods and a drink in turn, picks made while
// one is on its way or being eaten ignored, the crumbs wiped with the napkin between meals, and
// the next control, up since the first meal, starting level 4. A second run shows the back key's
// pause holding a food in mid-flight.
#include <algorithm>

#include "walkthrough/walkthrough.h"

namespace pimble::walkthrough {
namespace {

// Checkpoints are separate plays from time zero, each stopped at a chosen second and examined
// through its dumped state. A pick turns into one of these flying items, which lasts until it has
// been eaten or drunk, and while one exists further picks are ignored. The mouth's animator state
// tells whether a meal is going on, and the crumbs object tells whether the napkin is needed.
// Sounds and preferences are gathered over the whole run, so they are read at the end.
const char* const kItems[] = {"FoodItem", "MilkItem", "JuiceItem"};

// Adds up all three kinds, so a result of 1 next to one active FoodItem also rules out a milk or
// juice started at the same time.
int itemsOnTheWay(const json& d) {
  int n = 0;
  for (const char* item : kItems) n += activeNamed(d, item);
  return n;
}

// The lookup is used without a null check, so call this just for dumps taken while the baby is in
// the scene.
int mouthState(const json& d) { return (*object(d, "Baby/Head/Mouth"))["animatorState"]; }

struct Snack : ::testing::Test {
  Player player{"Play0"};
  json at(double seconds) {
    // Set again before every play so that each run starts with the same chosen character, whose
    // head picture the first checkpoint expects.
    player.presetPrefs({{"Mauda_Character", 1}});
    return player.play(seconds);
  }
};

TEST_F(Snack, MealsInTurnCrumbsWipedBetweenThemAndOnToLevelFour) {
  const json table = at(3.4);
  ASSERT_EQ(table["scene"], "Play0");
  EXPECT_EQ((*object(table, "Baby/Head"))["sprite"], "art/baby/head_1.svg") << "the chosen skin";
  for (const char* choice : {"Fruit", "Cookie", "Milk", "Juice"}) EXPECT_TRUE(usable(table, choice)) << choice;
  EXPECT_TRUE(usable(table, "Napkin"));
  EXPECT_EQ(activeNamed(table, "HandPick"), 1);
  EXPECT_EQ(activeNamed(table, "BtnNext"), 0) << "nothing eaten yet";

  const json flying = at(4.2);
  EXPECT_EQ(activeNamed(flying, "FoodItem"), 1);
  EXPECT_EQ(itemsOnTheWay(flying), 1) << "the milk picked during the flight was ignored";
  EXPECT_EQ(activeNamed(flying, "HandPick"), 0);

  // The mouth state of 1 marks the meal itself, as opposed to the flight at 4.2 s, and it is back
  // to 0 once the food is gone.
  const json chewing = at(5.2);
  EXPECT_EQ(itemsOnTheWay(chewing), 1) << "the cookie picked during the meal was ignored";
  EXPECT_EQ(mouthState(chewing), 1);

  const json eaten = at(7.4);
  EXPECT_EQ(itemsOnTheWay(eaten), 0);
  EXPECT_EQ(mouthState(eaten), 0);
  EXPECT_EQ(activeNamed(eaten, "Vunthucan"), 1);

  // The crumbs have been wiped by now, and the napkin must have returned usable, since the second
  // meal needs it again.
  const json wiped = at(10.5);
  EXPECT_EQ(activeNamed(wiped, "Vunthucan"), 0);
  EXPECT_TRUE(usable(wiped, "Napkin")) << "home again and ready for the next crumbs";
  EXPECT_TRUE(usable(wiped, "BtnNext/Button")) << "offered once the first meal was over";

  const json second = at(14.5);
  EXPECT_EQ(activeNamed(second, "Vunthucan"), 1) << "the cookie left new crumbs";
  const json wipedAgain = at(18.0);
  EXPECT_EQ(activeNamed(wipedAgain, "Vunthucan"), 0);
  EXPECT_TRUE(usable(wipedAgain, "Napkin"));

  const json drinking = at(21.0);
  EXPECT_EQ(activeNamed(drinking, "JuiceItem"), 1);
  EXPECT_EQ(itemsOnTheWay(drinking), 1) << "the apple picked during the drink was ignored";
  EXPECT_EQ((*object(drinking, "JuiceItem"))["animatorState"], 1);
  EXPECT_EQ(mouthState(drinking), 1);

  const json drunk = at(24.0);
  EXPECT_EQ(itemsOnTheWay(drunk), 0);
  EXPECT_EQ(activeNamed(drunk, "Vunthucan"), 0) << "a drink leaves no crumbs";
  EXPECT_TRUE(usable(drunk, "BtnNext/Button")) << "the next control stays until pressed";

  // Runs far past the last pick so that the next control's effects are complete: the unlocked
  // level, the stored scene number and the request for the new scene.
  const json done = at(150);
  EXPECT_EQ(pref(done, "UnlockLevel4"), 1);
  EXPECT_EQ(pref(done, "Scene"), 4);
  EXPECT_TRUE(askedFor(done, "Play4"));
  std::vector<std::string> heard;
  for (const json& s : done["sounds"]) heard.push_back(s["object"].get<std::string>() + ":" + s["clip"].get<std::string>());
  // Each line has to occur somewhere in the run. Neither order nor repeats are checked, so a
  // change in timing does not break this part.
  for (const char* line : {"Narrator:sounds/voice_snack_time.ogg", "BGScreen:sounds/chew.wav", "BGScreen:sounds/snack_sip.wav",
                           "Napkin:sounds/squeak.wav", "YummyBurst/Yummy:sounds/voice_yummy.ogg"})
    EXPECT_NE(std::find(heard.begin(), heard.end(), line), heard.end()) << line;
}

TEST_F(Snack, TheBackKeysPauseHoldsAFoodInMidFlight) {
  const std::string input = (player.folder() / "pause.input").string();
  // Picks a food at 3.5 s, pauses at 3.95 s while it flies and releases the resume button at 8.05
  // s, a stop of about 4.1 s. The temporary stream closes at the end of this statement, so the
  // script is fully written before a play reads it.
  std::ofstream(input) << "at 3.5 tap -2.1 -2.35\nat 3.95 back\nat 8.0 down 1.05 -1.45\nat 8.05 up 1.05 -1.45\n";
  player.presetPrefs({{"Mauda_Character", 1}});
  const json paused = player.play(4.2, input);
  player.presetPrefs({{"Mauda_Character", 1}});
  // Both 4.2 s and 7.9 s fall inside the pause, so the two positions are compared exactly, with no
  // tolerance.
  const json later = player.play(7.9, input);
  EXPECT_EQ(later["timeScale"], 0);
  ASSERT_NE(object(later, "FoodItem"), nullptr);
  EXPECT_EQ((*object(later, "FoodItem"))["position"], (*object(paused, "FoodItem"))["position"]);
  player.presetPrefs({{"Mauda_Character", 1}});
  // Less the 4.1 s of pause, 10.3 s is about 6.2 s of play with the food still there, and 10.9 s
  // is about 6.8 s with it eaten.
  const json resumed = player.play(10.3, input);
  EXPECT_EQ(activeNamed(resumed, "FoodItem"), 1) << "the pause added its 4 s to the meal";
  player.presetPrefs({{"Mauda_Character", 1}});
  const json eaten = player.play(10.9, input);
  EXPECT_EQ(activeNamed(eaten, "FoodItem"), 0);
  EXPECT_EQ(activeNamed(eaten, "Vunthucan"), 1);
}

}  // namespace
}  // namespace pimble::walkthrough
