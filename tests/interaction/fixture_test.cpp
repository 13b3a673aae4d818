// The fixture scene end to end through the headless runner: the first tool comes up, is dragged
// (lifted, pressed look, eyes closed) and glides home; the popup's narration finishes the scene;
// the press button makes the second tool usable. With sound off the same run is silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/runner/headless_runner.h"
#include "engine/storage/preferences.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test creates a FixtureRun, which sets up a private scratch folder and the runner's options,
// then calls until() to play the scripted input up to a chosen second. The runner's JSON dump is
// the only thing checked: object() finds one entry by its path and sounds() flattens the sound
// list. Stopping at 1.3 s catches the drag in progress, while 5 s shows the finished scene.
const std::string kFixture = PIMBLE_TEST_DATA_DIR "/interaction_fixture";

struct FixtureRun {
  // The process id keeps test processes that run at the same time out of each other's preferences.
  fs::path dir = fs::temp_directory_path() / ("pimble-interaction-" + std::to_string(::getpid()));
  RunOptions options;

  FixtureRun() {
    // Preferences left in the folder by an earlier process with the same id could change the run,
    // so it starts empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.headless = true;
    options.dataDir = kFixture;
    options.scene = "Fixture";
    options.inputFile = kFixture + "/input.txt";
    options.prefsFile = (dir / "prefs.txt").string();
    options.dumpFile = "-";
    options.seed = 1;
  }
  ~FixtureRun() { fs::remove_all(dir); }

  // Starts a fresh run from time 0 rather than continuing the last one. The dump goes to out
  // because dumpFile is "-"; on a non-zero exit code the failure shows the runner's error text.
  json until(double seconds) {
    options.seconds = seconds;
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(options, out, err), 0) << err.str();
    return json::parse(out.str());
  }
};

// Returns a reference into dump, so dump must outlive the result. A missing path records a failure
// and yields a static null value.
const json& object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o;
  static const json none;
  ADD_FAILURE() << "no object " << path;
  return none;
}

std::vector<std::string> sounds(const json& dump) {
  std::vector<std::string> out;
  for (const json& s : dump["sounds"]) out.push_back(s["object"].get<std::string>() + ":" + s["clip"].get<std::string>());
  return out;
}

TEST(InteractionFixture, DraggedToolIsLiftedInItsPressedLookWithTheEyesClosed) {
  FixtureRun run;
  const json d = run.until(1.3);
  const json& brush = object(d, "Brush");
  // At rest the order is 2, as the whole-run test shows, so the lift adds 10; the bristles stay
  // one above the brush.
  EXPECT_EQ(brush["sortingOrder"], 12);
  EXPECT_EQ(object(d, "Brush/Bristles")["sortingOrder"], 13);
  EXPECT_EQ(brush["sprite"], "art/brush_down.png");
  EXPECT_GT(brush["position"][1].get<double>(), -2);  // on its way up with the finger
  EXPECT_FALSE(object(d, "Brush/Hint")["active"]);
  EXPECT_TRUE(object(d, "Brush/Glow")["active"]);
  EXPECT_FALSE(object(d, "Brush/Shadow")["active"]);
  EXPECT_TRUE(object(d, "Brush/Sparkle")["active"]);
  EXPECT_EQ(object(d, "Eyes")["animatorState"], 1);
  EXPECT_TRUE(object(d, "Popup/Mouth")["active"]);
}

TEST(InteractionFixture, WholeRunEndsWithBothToolsHomeAndTheSceneFinished) {
  FixtureRun run;
  const json d = run.until(5);
  EXPECT_EQ(d["scene"], "Fixture");
  for (const char* tool : {"Brush", "Cup"}) {
    SCOPED_TRACE(tool);
    const json& o = object(d, tool);
    EXPECT_TRUE(o["colliderEnabled"]);
    EXPECT_EQ(o["sortingOrder"], 2);
    EXPECT_NEAR(o["position"][1].get<double>(), -3, 1e-4);
    EXPECT_TRUE(object(d, std::string(tool) + "/Shadow")["active"]);
  }
  EXPECT_EQ(object(d, "Brush")["sprite"], "art/brush.png");
  EXPECT_EQ(object(d, "Eyes")["animatorState"], 0);
  EXPECT_TRUE(object(d, "Finish")["active"]);
  EXPECT_TRUE(object(d, "Next")["animatorEnabled"]);
  EXPECT_FALSE(object(d, "Popup/Mouth")["active"]);
  // Searched by hand because object() would report the expected absence as a failure.
  for (const json& o : d["objects"]) EXPECT_NE(o["name"], "Fireworks");  // its lifetime is over
  EXPECT_EQ(sounds(d), (std::vector<std::string>{"Brush:sounds/ready.wav", "Brush:sounds/drag.wav",
                                                 "Popup:sounds/voice.wav", "NextButton:sounds/click.wav",
                                                 "Cup:sounds/ready.wav"}));
}

TEST(InteractionFixture, SoundOffRunsTheSameStepsSilently) {
  FixtureRun run;
  // Must come after FixtureRun has emptied the folder and before until() starts the run. The value
  // 1 means sound off.
  FilePreferences(run.options.prefsFile).setInt("IsSound", 1);
  const json d = run.until(5);
  EXPECT_TRUE(d["sounds"].empty());
  EXPECT_TRUE(object(d, "Finish")["active"]);
  EXPECT_TRUE(object(d, "Cup")["colliderEnabled"]);
}

}  // namespace
}  // namespace pimble
