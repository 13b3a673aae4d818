// The game's own data end to end: start-up to "Home" under the sound switch, and the scripted
// path Home -> play -> first skin -> level 1 with the loading screen's timing with and without a
// loaded full-screen ad.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/runner/headless_runner.h"
#include "engine/storage/preferences.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kScript = PIMBLE_TEST_DATA_DIR "/../flow/home_to_level1.input";

struct GameRun {
  static inline int made = 0;
  fs::path dir = fs::temp_directory_path() / ("pimble-flow-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  RunOptions options;

  explicit GameRun(double seconds) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.headless = true;
    options.dataDir = PIMBLE_GAME_DATA_DIR;
    options.prefsFile = (dir / "prefs.txt").string();
    options.dumpFile = "-";
    options.seconds = seconds;
    options.seed = 5;
    options.offline = true;  // the policy texts are not needed here, and tests reach no outside server
  }
  ~GameRun() { fs::remove_all(dir); }
  json go() {
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(options, out, err), 0) << err.str();
    return json::parse(out.str());
  }
};

std::vector<std::string> clips(const json& dump) {
  std::vector<std::string> out;
  for (const json& s : dump["sounds"]) out.push_back(s["clip"]);
  return out;
}

double timeOf(const json& list, const std::string& key, const std::string& value) {
  for (const json& e : list)
    if (e[key] == value) return e["time"];
  return -1;
}

bool logged(const json& dump, const std::string& line) {
  for (const json& l : dump["log"])
    if (l == line) return true;
  return false;
}

// Asked for: loaded, or logged as missing while that care scene is not built yet.
bool requested(const json& dump, const std::string& scene) {
  return timeOf(dump["scenes"], "scene", scene) >= 0 || logged(dump, "scene not found: " + scene);
}

TEST(GameFlow, StartUpEndsInHomeWithTheStartUpClipAndMusicAsTheSwitchSays) {
  using Clips = std::vector<std::string>;
  for (int isSound : {0, 1}) {
    GameRun run(5.5);
    FilePreferences(run.options.prefsFile).setInt("IsSound", isSound);
    const json d = run.go();
    EXPECT_EQ(d["scene"], "Home");
    // The logo's start-up sound ignores the switch; the clip and the music obey it.
    const Clips heard = isSound ? Clips{"sounds/logo.wav"}
                                : Clips{"sounds/intro.ogg", "sounds/logo.wav", "sounds/music_menu.ogg"};
    EXPECT_EQ(clips(d), heard) << "IsSound " << isSound;
    EXPECT_NEAR(timeOf(d["scenes"], "scene", "Home"), 5, 0.05);
    if (!isSound) {
      EXPECT_NEAR(timeOf(d["sounds"], "clip", "sounds/music_menu.ogg"), 5, 0.05);
    }
  }
}

// The gear reveals the sound switch and the more-games button beside itself: inside the
// frame, below the banner's strip, clear of the promotion tiles.
TEST(GameFlow, TheSettingsGroupSlidesInNextToItsGear) {
  GameRun run(1.5);
  run.options.scene = "Home";
  run.options.inputFile = (run.dir / "gear.input").string();
  std::ofstream(run.options.inputFile) << "at 0.3 tap -2.2 -4.1\n";
  const json d = run.go();
  auto at = [&](const std::string& name) {
    for (const json& o : d["objects"])
      if (o["name"] == name) return std::pair<double, double>(o["position"][0], o["position"][1]);
    ADD_FAILURE() << "no " << name;
    return std::pair<double, double>(99, 99);
  };
  const auto gear = at("BtnSetting");
  constexpr double kRadius = 0.75;
  for (const char* name : {"BtnSound", "BtnMore"}) {
    const auto [x, y] = at(name);
    EXPECT_LT(std::hypot(x - gear.first, y - gear.second), 3.2) << name << " is far from the gear";
    EXPECT_LE(std::abs(x) + kRadius, 3.0) << name << " leaves the frame";
    EXPECT_LT(y + kRadius, 4.0) << name << " reaches the banner's strip";
    for (const char* tile : {"PromoTile", "PromoTileEnd"}) {
      const auto [tx, ty] = at(tile);
      EXPECT_GT(std::hypot(x - tx, y - ty), 1.6) << name << " under " << tile;
    }
  }
}

TEST(GameFlow, LoadingScreensShowTheBabyInTheChosenSkin) {
  for (const char* scene : {"Loading", "HomeLoading"}) {
    for (int skin : {0, 1, 2}) {
      GameRun run(0.1);
      run.options.scene = scene;
      FilePreferences(run.options.prefsFile).setInt("Mauda_Character", skin);
      const json d = run.go();
      std::string sprite;
      for (const json& o : d["objects"])
        if (o["name"] == "Baby") sprite = o["sprite"];
      EXPECT_EQ(sprite, "art/loading/baby_bounce_" + std::to_string(skin) + ".svg") << scene;
    }
  }
}

TEST(GameFlow, ScriptedRunReachesLevelOneThroughTheLoadingScreen) {
  GameRun noAd(14);
  noAd.options.inputFile = kScript;
  const json d = noAd.go();
  EXPECT_EQ(d["prefs"], (json{{"CharacterChosen", 1}, {"IsPlayGame1", 1}, {"Mauda_Character", 0}, {"Scene", 1}, {"UnlockLevel1", 1}}));
  std::vector<std::string> path;
  for (const json& s : d["scenes"]) path.push_back(s["scene"]);
  path.resize(5);
  EXPECT_EQ(path, (std::vector<std::string>{"Start", "Home", "SelectChar", "SelectLevel", "Loading"}));
  EXPECT_TRUE(requested(d, "Play1"));
  EXPECT_TRUE(logged(d, "Done Loading"));
  EXPECT_EQ(timeOf(d["ads"], "call", "interstitial.show"), -1);
  const double loadingAt = timeOf(d["scenes"], "scene", "Loading");
  bool hidesBanner = false;
  for (const json& c : d["ads"])
    hidesBanner |= c["call"] == "banner.hide" && std::abs(c["time"].get<double>() - loadingAt) < 0.05;
  EXPECT_TRUE(hidesBanner) << "the loading screen hides the banner as it opens";

  // Without an ad the screen stays its full five seconds.
  GameRun early(loadingAt + 4.9);
  early.options.inputFile = kScript;
  EXPECT_FALSE(requested(early.go(), "Play1"));

  // With the ad loaded (one second after start-up) it leaves at the count of 2, with the ad.
  GameRun withAd(loadingAt + 2.2);
  withAd.options.inputFile = kScript;
  withAd.options.adsDelay = 1;
  const json a = withAd.go();
  EXPECT_TRUE(requested(a, "Play1"));
  EXPECT_FALSE(logged(a, "Done Loading"));
  EXPECT_NEAR(timeOf(a["ads"], "call", "interstitial.show"), loadingAt + 2, 0.05);

  // The ad covers level 1's start: the game waits behind it, so nothing of the level is heard
  // until the ad has closed (about 2 s on its own).
  GameRun behindAd(loadingAt + 9);
  behindAd.options.inputFile = kScript;
  behindAd.options.adsDelay = 1;
  const json b = behindAd.go();
  const double levelAt = timeOf(b["scenes"], "scene", "Play1");
  const double closedAt = timeOf(b["ads"], "call", "interstitial.closed");
  ASSERT_GE(levelAt, 0);
  ASSERT_GE(closedAt, levelAt);
  bool heardInLevel = false;
  for (const json& sound : b["sounds"]) {
    const double at = sound["time"];
    if (at < levelAt) continue;
    heardInLevel = true;
    EXPECT_GE(at, closedAt) << sound["clip"] << " played under the ad";
  }
  EXPECT_TRUE(heardInLevel);
}

}  // namespace
}  // namespace pimble
