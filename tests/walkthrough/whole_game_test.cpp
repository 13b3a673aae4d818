// The whole game in one run, played by the command line written at the top of its walkthrough:
// from a fresh preference file through the start-up scene, Home, the skin choice and the level
// map, every level and bonus scene in the order the game leads, each loading screen showing its
// full-screen ad; then a second launch on the same preference file.
#include <fstream>

#include "walkthrough.h"

namespace pimble::walkthrough {
namespace {

const std::string kInput = "tests/walkthrough/whole-game.input";

// The options after "# run: pimbletot" on the walkthrough's first line, its own path made
// absolute so the run does not depend on the working folder.
std::string commandLine() {
  std::ifstream in(inputFor("whole-game"));
  std::string first;
  std::getline(in, first);
  const std::string lead = "# run: pimbletot ";
  if (first.rfind(lead, 0) != 0) {
    ADD_FAILURE() << "the first line is not the command that plays it: " << first;
    return "";
  }
  std::string args = first.substr(lead.size());
  const size_t at = args.find(kInput);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the command does not play " << kInput << ": " << first;
    return args;
  }
  return args.replace(at, kInput.size(), "'" + inputFor("whole-game") + "'");
}

// The path the run takes: the menus, then each level with its bonus scenes, every level after
// the first through the loading screen.
const std::vector<std::string> kPath = {"Start", "Home",  "SelectChar", "SelectLevel", "Loading", "Play1",
                                        "Play1b", "Loading", "Play2",  "Loading",     "Play3",   "Play0",
                                        "Loading", "Play4", "Loading", "Ready5",  "Play5",   "Loading",
                                        "Play6",   "Loading", "Play7", "Home"};
constexpr int kLevelsUnlocked = 7;

TEST(WholeGame, FromAFreshStartThroughEveryLevelInOrder) {
  Player player("whole-game");
  const std::string args = commandLine();
  EXPECT_NE(args.find("--ads 1"), std::string::npos) << "the loading screens show their full-screen ads";
  EXPECT_NE(args.find("--network offline"), std::string::npos);
  const json d = player.run(args);

  const std::vector<std::string> scenes = scenesEntered(d);
  EXPECT_EQ(scenes, kPath) << "the run ends on Home";

  for (int level = 1; level <= kLevelsUnlocked; ++level)
    EXPECT_EQ(pref(d, "UnlockLevel" + std::to_string(level)), 1) << "level " << level;
  EXPECT_EQ(pref(d, "Mauda_Character"), 1) << "the second skin";
  // The layer choices of the makeup and the wardrobe, and a photo kept in each.
  for (const char* layer : {"Mat", "Mimat", "Phanma", "Sonmoi", "Phanmat", "Longmay", "Ao", "Quan", "No", "Dochoi"})
    EXPECT_GE(pref(d, layer), 1) << layer;
  EXPECT_EQ(d["files"].size(), 2u) << "the makeup's photo and the wardrobe's";

  // Every loading screen leaves under a full-screen ad.
  const json& entered = d["scenes"];
  for (size_t i = 0; i + 1 < entered.size(); ++i) {
    if (entered[i]["scene"] != "Loading") continue;
    const double from = entered[i]["time"], to = entered[i + 1]["time"];
    bool shown = false;
    for (const json& ad : d["ads"])
      shown |= ad["call"] == "interstitial.show" && ad["time"] >= from && ad["time"] <= to + 0.05;
    EXPECT_TRUE(shown) << "the loading screen before " << entered[i + 1]["scene"];
  }

  // A second launch on the same preference file: the map offers every level played, and the
  // loading screen and the levels show the chosen skin (a launch halfway through is below).
  const json map = player.run("--headless --network offline --scene SelectLevel --seconds 1 --input /dev/null");
  for (int level = 1; level <= 7; ++level)
    EXPECT_EQ(usable(map, "Level" + std::to_string(level)), level <= kLevelsUnlocked) << "level " << level;
  const json loading = player.run("--headless --network offline --scene Loading --seconds 0.5 --input /dev/null");
  ASSERT_NE(object(loading, "LoadingFront/Baby"), nullptr);
  EXPECT_EQ((*object(loading, "LoadingFront/Baby"))["sprite"], "art/loading/baby_bounce_1.svg");
  const json level = player.run("--headless --network offline --scene Ready5 --seconds 1 --input /dev/null");
  ASSERT_NE(object(level, "Baby/Head"), nullptr);
  EXPECT_EQ((*object(level, "Baby/Head"))["sprite"], "art/baby/head_1.svg");
}

// The whole game played only into the snack after level 3 (which unlocks level 4 as it ends), then
// launched again: the map offers the three levels played and keeps the rest locked.
TEST(WholeGame, ASecondLaunchHalfwayOffersOnlyTheLevelsUnlocked) {
  Player player("whole-game");
  std::string args = commandLine();
  const std::string option = "--seconds ";
  const size_t at = args.find(option);
  ASSERT_NE(at, std::string::npos) << args;
  const size_t number = at + option.size();
  args.replace(number, args.find(' ', number) - number, "125");
  const json halfway = player.run(args);
  ASSERT_EQ(halfway["scene"], "Play0");

  const json map = player.run("--headless --network offline --scene SelectLevel --seconds 1 --input /dev/null");
  for (int level = 1; level <= 7; ++level)
    EXPECT_EQ(usable(map, "Level" + std::to_string(level)), level <= 3) << "level " << level;
}

}  // namespace
}  // namespace pimble::walkthrough
