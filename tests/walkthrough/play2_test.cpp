// The hair wash played from its committed walkthrough: the shampoo poured on the hair, the hand
// shower rinsing the foam out, the sponge on the drops and the switch to the comb's group, the
// comb through the tangles, the towel's finish, and the next control on to level 3. Each
// checkpoint is its own run.
#include "walkthrough.h"

namespace pimble::walkthrough {
namespace {

// A missing object gives false just as a hidden one does, which lets the tests ask about objects
// that may have been removed.
bool active(const json& dump, const std::string& path) {
  const json* o = object(dump, path);
  return o && (*o)["activeInHierarchy"] == true;
}

// Adds one for each active patch from Foam1 to Foam5, so the result runs from 0 to 5. Hidden and
// removed patches both count as nothing.
int foamLeft(const json& dump) {
  int n = 0;
  for (int i = 1; i <= 5; ++i) n += active(dump, "Foam" + std::to_string(i));
  return n;
}

TEST(Play2Walkthrough, EachToolInTurnThenTheFinish) {
  Player player("Play2");
  {
    SCOPED_TRACE("the shampoo is offered");
    const json d = player.play(3);
    ASSERT_EQ(d["scene"], "Play2");
    EXPECT_TRUE(usable(d, "Shampoo"));
    EXPECT_FALSE(active(d, "Shower"));
    EXPECT_FALSE(usable(d, "WashGroup/Sponge"));
    EXPECT_FALSE(active(d, "CombGroup"));
  }
  {
    SCOPED_TRACE("pouring");
    const json d = player.play(5.5);
    EXPECT_TRUE(active(d, "Pouring"));
    EXPECT_FALSE(active(d, "Shampoo")) << "the action takes the bottle's place";
    // The pour is still under way, so one patch is enough here; the full five are required at 8.6,
    // once the bottle is home.
    EXPECT_GE(foamLeft(d), 1);
  }
  {
    SCOPED_TRACE("the bottle home, the shower usable");
    const json d = player.play(8.6);
    EXPECT_EQ(object(d, "Pouring"), nullptr);
    EXPECT_TRUE(parked(d, "Shampoo"));
    // The reference points into d, so the dump must stay alive while it is used; binding it to the
    // result of a temporary run would leave it dangling.
    const json& bottle = *object(d, "Shampoo");
    EXPECT_NEAR(bottle["position"][0].get<double>(), -2.1, 1e-3);
    EXPECT_NEAR(bottle["position"][1].get<double>(), -3.4, 1e-3);
    EXPECT_TRUE(usable(d, "Shower"));
    EXPECT_EQ(foamLeft(d), 5);
  }
  {
    SCOPED_TRACE("rinsed: the sponge usable at once, drops to wipe");
    const json d = player.play(10.3);
    EXPECT_EQ(foamLeft(d), 0);
    // The shower is still in the scene here, parked and with its spray off. The check at 17.2
    // requires the object itself to be gone, so the two checkpoints cover both halves of its exit.
    EXPECT_TRUE(parked(d, "Shower"));
    EXPECT_FALSE(active(d, "Shower/Spray"));
    EXPECT_TRUE(usable(d, "WashGroup/Sponge"));
    EXPECT_EQ(activeNamed(d, "Drop"), 6);
  }
  {
    SCOPED_TRACE("the shower slid back and went; the drops wiped, the comb's group in");
    const json d = player.play(17.2);
    EXPECT_EQ(object(d, "Shower"), nullptr);
    // The sponge was looked up as WashGroup/Sponge, so once the group is gone that path no longer
    // leads anywhere; the tools from here on are found under CombGroup.
    EXPECT_EQ(object(d, "WashGroup"), nullptr) << "the washing group goes with the switch";
    EXPECT_TRUE(active(d, "CombGroup"));
    EXPECT_TRUE(usable(d, "CombGroup/Comb"));
    EXPECT_FALSE(usable(d, "CombGroup/Towel"));
    EXPECT_EQ(activeNamed(d, "Tangle"), 3);
    EXPECT_EQ(activeNamed(d, "HairDrip"), 4);
  }
  {
    SCOPED_TRACE("combed: the towel a second later");
    // Two runs bracket the wait: at 19.6 the tangles are gone and the towel cannot be taken, and
    // at 20.6 it can. The delay is not measured exactly, but a towel offered at once or well over
    // a second late fails.
    const json early = player.play(19.6);
    EXPECT_EQ(activeNamed(early, "Tangle"), 0);
    EXPECT_TRUE(parked(early, "CombGroup/Comb"));
    EXPECT_FALSE(usable(early, "CombGroup/Towel"));
    EXPECT_TRUE(usable(player.play(20.6), "CombGroup/Towel"));
  }
  {
    SCOPED_TRACE("finished");
    const json d = player.play(24);
    // Checked before the finish is examined, because the walkthrough goes on to the next control
    // and the objects below belong to Play2.
    ASSERT_EQ(d["scene"], "Play2");
    EXPECT_EQ(object(d, "CombGroup/Towel"), nullptr) << "the towel slid back and went";
    EXPECT_EQ(activeNamed(d, "HairDrip"), 0);
    EXPECT_TRUE(parked(d, "Shampoo"));
    EXPECT_TRUE(parked(d, "CombGroup/Comb"));
    EXPECT_EQ((*object(d, "BtnNext"))["animatorEnabled"], true);
    EXPECT_TRUE(active(d, "FinishEffect"));
  }
}

TEST(Play2Walkthrough, TheNextControlStartsLevelThreeAndTheStepsSoundInOrder) {
  Player player("Play2");
  // Far beyond the last checkpoint of 24 seconds, so this one run covers the whole level and the
  // change of scene, and all the checks below read the same dump.
  const json d = player.play(150);
  EXPECT_EQ(pref(d, "UnlockLevel3"), 1);
  const std::vector<std::string> scenes = scenesEntered(d);
  // Stops the test before scenes[0] and scenes[1] are read from a list that is too short.
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], "Play2");
  EXPECT_EQ(scenes[1], "Loading");
  EXPECT_TRUE(askedFor(d, "Play3"));

  // The order of the entries is part of the check: each tool's own sounds have to come between the
  // cheer for the step before and the cheer or fanfare that ends its own.
  const std::vector<std::string> expected = {
      "BGScreen:sounds/open.wav",          "Narrator:sounds/voice_wash_hair.ogg",
      "Shampoo:sounds/pop.wav",            "Pouring:sounds/bath_squirt.wav",
      "Shower:sounds/pop.wav",             "Shower:sounds/bath_shower.wav",
      "BGScreen:cheer",                    "WashGroup/Sponge:sounds/splash.wav",
      "WashGroup/Sponge:sounds/squeak.wav", "BGScreen:cheer",
      "CombGroup/Comb:sounds/pop.wav",     "CombGroup/Comb:sounds/bath_comb.wav",
      "BGScreen:cheer",                    "CombGroup/Towel:sounds/splash.wav",
      "CombGroup/Towel:sounds/squeak.wav", "BGScreen:sounds/fanfare.wav",
      "FinishEffect/AllClean:sounds/voice_so_fresh.ogg"};
  EXPECT_EQ(stepsHeard(d, "sounds/voice_so_fresh.ogg"), expected);
}

}  // namespace
}  // namespace pimble::walkthrough
