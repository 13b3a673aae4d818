// The level map as a child finds it with levels 1 to 3 played: the locked levels wear a padlock
// and answer a tap with the soft "locked" sound and a shake, opening nothing; an unlocked level
// still opens the loading screen.
#include "walkthrough.h"

namespace pimble::walkthrough {
namespace {

TEST(SelectLevel, LockedLevelsWearAPadlockAndATapOnOneOnlySounds) {
  Player player("SelectLevel");
  player.presetPrefs({{"Mauda_Character", 1}, {"UnlockLevel1", 1}, {"UnlockLevel2", 1}, {"UnlockLevel3", 1}});
  const fs::path taps = player.folder() / "taps.input";
  std::ofstream(taps) << "at 1.0 tap 1.2 0.6\n"      // level 5, on its number
                      << "at 1.6 tap 2.05 -0.25\n";  // level 5 again, on the outer edge of its padlock
  const json d = player.play(2.5, taps.string());

  EXPECT_EQ(scenesEntered(d), std::vector<std::string>{"SelectLevel"});
  EXPECT_FALSE(askedFor(d, "Loading"));
  EXPECT_EQ(pref(d, "UnlockLevel5"), 0);
  for (int level = 1; level <= 7; ++level) {
    const std::string button = "Level" + std::to_string(level);
    SCOPED_TRACE(button);
    const json* badge = object(d, button + "/Lock/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ((*badge)["activeInHierarchy"], level > 3) << "a padlock exactly on the locked levels";
    EXPECT_EQ(usable(d, button), level <= 3);
  }
  int heard = 0;
  for (const json& s : d["sounds"]) heard += s["object"] == "Level5/Lock" && s["clip"] == "sounds/locked.wav";
  EXPECT_EQ(heard, 2) << "each tap answered";
  EXPECT_NEAR((*object(d, "Level5"))["position"][0].get<double>(), 1.2, 1e-4) << "back in its place after the shake";

  // The padlock of an unlocked level is gone, and so is what it would catch.
  std::ofstream(taps) << "at 1.0 tap 1.75 -2.05\n";  // level 3, where a padlock would sit
  EXPECT_TRUE(askedFor(player.play(2.5, taps.string()), "Loading"));
}

}  // namespace
}  // namespace pimble::walkthrough
