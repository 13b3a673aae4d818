// The first care scene end to end in the headless runner, with the game's own data: from the
// level map through the loading screen into "Play1", brushing, rinsing and drying by the
// committed input script, the finish, and the next control opening the bonus face wash. Each
// checkpoint is a separate deterministic run that stops at that moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/runner/headless_runner.h"
#include "platform/preferences.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kScript = PIMBLE_TEST_DATA_DIR "/../tool_actions/play1_level1_to_level2.input";

json runUntil(double seconds) {
  const fs::path dir = fs::temp_directory_path() / ("pimble-play1-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  RunOptions options;
  options.headless = true;
  options.dataDir = PIMBLE_GAME_DATA_DIR;
  options.scene = "SelectLevel";
  options.prefsFile = (dir / "prefs.txt").string();
  options.inputFile = kScript;
  options.dumpFile = "-";
  options.seconds = seconds;
  options.seed = 5;
  FilePreferences(options.prefsFile).setInt("Mauda_Character", 2);
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(options, out, err), 0) << err.str();
  fs::remove_all(dir);
  return json::parse(out.str());
}

const json* object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

bool usable(const json& dump, const std::string& tool) {
  const json* o = object(dump, tool);
  return o && (*o)["activeInHierarchy"] == true && (*o)["colliderEnabled"] == true;
}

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

int activeNamed(const json& dump, const std::string& name) {
  int n = 0;
  for (const json& o : dump["objects"]) n += o["name"] == name && o["activeInHierarchy"] == true;
  return n;
}

TEST(Play1Scene, ToolsTakeTheirTurnsInOrder) {
  const json offered = runUntil(9.2);
  ASSERT_EQ(offered["scene"], "Play1");
  EXPECT_EQ((*object(offered, "Baby/Head"))["sprite"], "art/baby/head_2.svg") << "the chosen skin";
  EXPECT_TRUE(usable(offered, "Toothbrush"));
  EXPECT_FALSE(usable(offered, "Cup"));
  EXPECT_FALSE(usable(offered, "Towel"));

  const json brushing = runUntil(12.5);
  EXPECT_EQ(activeNamed(brushing, "Brushing"), 1);
  EXPECT_EQ((*object(brushing, "Toothbrush"))["active"], false);
  EXPECT_EQ((*object(brushing, "Baby/Head/Mouth"))["sprite"], "art/baby/mouth_brush.svg");
  EXPECT_EQ(activeNamed(brushing, "Foam"), 1);

  const json brushed = runUntil(15.3);
  EXPECT_EQ(object(brushed, "Brushing"), nullptr);
  EXPECT_FALSE(usable(brushed, "Toothbrush"));
  EXPECT_TRUE(usable(brushed, "Cup"));
  EXPECT_FALSE(usable(brushed, "Towel"));

  const json rinsed = runUntil(19.6);
  expectParked(rinsed, "Toothbrush", -2.1, -3.5);
  EXPECT_EQ(object(rinsed, "Rinsing"), nullptr);
  EXPECT_EQ(object(rinsed, "Foam"), nullptr);
  EXPECT_FALSE(usable(rinsed, "Cup"));
  EXPECT_TRUE(usable(rinsed, "Towel"));
  EXPECT_EQ(activeNamed(rinsed, "WaterDrop"), 9) << "the face is wet";

  const json finished = runUntil(24.9);
  ASSERT_EQ(finished["scene"], "Play1");
  expectParked(finished, "Toothbrush", -2.1, -3.5);
  expectParked(finished, "Cup", 0, -3.55);
  EXPECT_EQ(object(finished, "Towel"), nullptr) << "the towel slid home and went";
  EXPECT_EQ(activeNamed(finished, "WaterDrop"), 0);
  EXPECT_EQ((*object(finished, "BtnNext"))["animatorEnabled"], true);
  EXPECT_EQ(activeNamed(finished, "Button"), 1);
  EXPECT_EQ(activeNamed(finished, "FinishEffect"), 1);
}

TEST(Play1Scene, TheNextControlOpensTheFaceWashAndTheRunSoundsLikeIt) {
  const json d = runUntil(31);
  // Straight to the bonus scene: no loading screen, and level 2 is not started yet.
  std::vector<std::string> path;
  for (const json& s : d["scenes"]) path.push_back(s["scene"]);
  EXPECT_EQ(path, (std::vector<std::string>{"SelectLevel", "Loading", "Play1", "Play1b"}));
  ASSERT_EQ(d["scene"], "Play1b");
  EXPECT_TRUE(usable(d, "FaceWash")) << "the face wash offers its first tool";
  EXPECT_FALSE(d["prefs"].contains("UnlockLevel2"));

  // The steps as heard: each tool announced, its action, the cheer; the towel's squeaks, and the
  // fanfare instead of a last cheer.
  std::vector<std::string> heard;
  for (const json& s : d["sounds"]) {
    std::string clip = s["clip"];
    if (clip.rfind("sounds/cheer_", 0) == 0) clip = "cheer";
    const std::string line = s["object"].get<std::string>() + ":" + clip;
    if (heard.empty() || heard.back() != line) heard.push_back(line);
  }
  const std::vector<std::string> expected = {
      "BGScreen:sounds/open.wav",       "Narrator:sounds/voice_lets_brush.ogg", "Toothbrush:sounds/pop.wav",
      "Brushing:sounds/brush.wav",      "BGScreen:cheer",                       "Cup:sounds/pop.wav",
      "Rinsing:sounds/water.wav",       "BGScreen:cheer",                       "Towel:sounds/splash.wav",
      "Towel:sounds/squeak.wav",        "BGScreen:sounds/fanfare.wav",          "FinishEffect/AllClean:sounds/voice_all_clean.ogg"};
  ASSERT_GE(heard.size(), expected.size());
  heard.resize(expected.size());
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace pimble
