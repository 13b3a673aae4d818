#pragma once
// Plays a level's committed walkthrough the way a person would from a shell:
//   pimbletot --headless --network offline --scene <Scene> --seconds S --input <Scene>.input
// with a fresh preference file, and hands back the run's JSON dump. A run can stop early (a
// checkpoint) and several runs of one test can share their preference file (a second launch).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"

namespace pimble::walkthrough {


namespace fs = std::filesystem;
using nlohmann::json;

inline std::string inputFor(const std::string& scene) {
  return std::string(PIMBLE_TEST_DATA_DIR) + "/../walkthrough/" + scene + ".input";
}

// The time of a walkthrough's last step, the one that leaves its scene (the next control's tap).
inline double lastStep(const fs::path& input) {
  std::ifstream in(input);
  double last = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string at;
    double seconds = 0;
    if (words >> at >> seconds && at == "at") last = std::max(last, seconds);
  }
  return last;
}

// One preference file (and scratch folder) for the runs of one test.
class Player {
 public:
  explicit Player(std::string scene) : scene_(std::move(scene)) {
    dir_ = fs::temp_directory_path() /
           ("pimble-walk-" + scene_ + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Player() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Values written into the preference file before the next run (a chosen skin, say).
  void presetPrefs(const std::map<std::string, int>& values) {
    FilePreferences prefs(prefsFile().string());
    for (const auto& [key, value] : values) prefs.setInt(key, value);
  }

  // Plays the walkthrough (or `input`, when given) for `seconds` and returns the dump; fails the
  // test when the run does not exit with 0.
  json play(double seconds = 150, const std::string& input = "", const std::string& extraArgs = "") {
    std::ostringstream args;
    args << "--headless --network offline --scene '" << scene_ << "' --seconds " << seconds << " --input '"
         << (input.empty() ? inputFor(scene_) : input) << "' " << extraArgs;
    return run(args.str());
  }

  // Runs the game with `args` (as a shell would split them) and this player's preference file.
  json run(const std::string& args) {
    const fs::path dump = dir_ / "dump.json";
    const fs::path err = dir_ / "stderr.txt";
    fs::remove(dump);
    std::ostringstream cmd;
    cmd << "'" << PIMBLE_BINARY << "' " << args << " --prefs '" << prefsFile().string() << "' --dump '"
        << dump.string() << "' 2>'" << err.string() << "' >/dev/null";
    const int status = std::system(cmd.str().c_str());
    std::ifstream errIn(err);
    std::stringstream errText;
    errText << errIn.rdbuf();
    lastStderr_ = errText.str();
    EXPECT_EQ(status, 0) << cmd.str() << "\n" << lastStderr_;
    std::ifstream in(dump);
    if (!in) {
      ADD_FAILURE() << "no dump from: " << cmd.str() << "\n" << lastStderr_;
      return json::object();
    }
    return json::parse(in);
  }

  // The walkthrough without its events from `seconds` on, for a child who then only watches (the
  // finish's next control left untouched), written into this player's folder; returns its path.
  std::string inputBefore(double seconds) const {
    const fs::path path = dir_ / "watches.input";
    std::ifstream in(inputFor(scene_));
    std::ofstream out(path);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string at;
      double time = 0;
      if (words >> at >> time && at == "at" && time >= seconds) continue;
      out << line << "\n";
    }
    return path.string();
  }

  fs::path prefsFile() const { return dir_ / "prefs.txt"; }
  const fs::path& folder() const { return dir_; }
  const std::string& lastStderr() const { return lastStderr_; }

 private:
  static int& serial() {
    static int n = 0;
    return n;
  }
  std::string scene_;
  fs::path dir_;
  std::string lastStderr_;
};

// The dump's object at `path` ("Baby/Head/Mouth"), or null.
inline const json* object(const json& dump, const std::string& path) {
  if (!dump.contains("objects")) return nullptr;
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

// Usable: active in the scene with its collider on.
inline bool usable(const json& dump, const std::string& tool) {
  const json* o = object(dump, tool);
  return o && (*o)["activeInHierarchy"] == true && (*o)["colliderEnabled"] == true;
}

// Parked: still there, not to be taken again.
inline bool parked(const json& dump, const std::string& tool) {
  const json* o = object(dump, tool);
  return o && (*o)["colliderEnabled"] == false;
}

inline int activeNamed(const json& dump, const std::string& name) {
  int n = 0;
  if (!dump.contains("objects")) return 0;
  for (const json& o : dump["objects"]) n += o["name"] == name && o["activeInHierarchy"] == true;
  return n;
}

inline int pref(const json& dump, const std::string& key) {
  if (!dump.contains("prefs") || !dump["prefs"].contains(key)) return 0;
  return dump["prefs"][key].get<int>();
}

// The scenes of the run in the order they were entered.
inline std::vector<std::string> scenesEntered(const json& dump) {
  std::vector<std::string> names;
  if (!dump.contains("scenes")) return names;
  for (const json& s : dump["scenes"]) names.push_back(s["scene"]);
  return names;
}

// The run's sounds as "object:clip" in the order they started, any cheer as "BGScreen:cheer"
// (the cheer is a random pick) and a sound repeated back to back once, up to and including the
// first start of `lastClip` (all of them when it is empty or never starts).
inline std::vector<std::string> stepsHeard(const json& dump, const std::string& lastClip = "") {
  std::vector<std::string> heard;
  if (!dump.contains("sounds")) return heard;
  for (const json& s : dump["sounds"]) {
    std::string clip = s["clip"];
    if (clip.rfind("sounds/cheer_", 0) == 0) clip = "cheer";
    const std::string line = s["object"].get<std::string>() + ":" + clip;
    if (heard.empty() || heard.back() != line) heard.push_back(line);
    if (!lastClip.empty() && clip == lastClip) break;
  }
  return heard;
}

// A finish line said with moving lips: `midLine` is a run stopped while `clip` is being said,
// `after` one stopped once it has been said. During the line the talking mouth shows and moves
// and `smile`, the finish's happy mouth (when it has one), does not cover it; afterwards the
// talking mouth is gone and the smile is back.
inline void expectLipsMoveThroughLine(const json& midLine, const json& after, const std::string& clip,
                                      const std::string& smile = "") {
  SCOPED_TRACE(clip);
  double lineStarts = -1;
  for (const json& s : midLine.value("sounds", json::array()))
    if (s["clip"] == clip) lineStarts = s["time"];
  ASSERT_GT(lineStarts, 0) << "the line has begun";
  ASSERT_LT(midLine["time"].get<double>(), lineStarts + 1.4) << "and is still being said";
  const json* talk = object(midLine, "Baby/Head/MouthTalk");
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ((*talk)["activeInHierarchy"], true) << "the talking mouth shows";
  EXPECT_EQ((*talk)["animatorEnabled"], true);
  EXPECT_LT((*talk)["localScale"][1].get<double>(), 0.95) << "the lips move";
  if (!smile.empty()) {
    const json* happy = object(midLine, smile);
    ASSERT_NE(happy, nullptr) << smile;
    EXPECT_EQ((*happy)["activeInHierarchy"], false) << smile << " covers the talking mouth";
  }

  ASSERT_NE(object(after, "Baby/Head/MouthTalk"), nullptr);
  EXPECT_EQ((*object(after, "Baby/Head/MouthTalk"))["activeInHierarchy"], false) << "the line is over";
  if (!smile.empty()) {
    ASSERT_NE(object(after, smile), nullptr) << smile;
    EXPECT_EQ((*object(after, smile))["activeInHierarchy"], true) << "the smile comes back";
  }
}

// Whether the run asked for `scene`, whether it loaded or is still missing from the data.
inline bool askedFor(const json& dump, const std::string& scene) {
  for (const std::string& s : scenesEntered(dump))
    if (s == scene) return true;
  if (dump.contains("log"))
    for (const json& line : dump["log"])
      if (line == "scene not found: " + scene) return true;
  return false;
}

}  // namespace pimble::walkthrough
