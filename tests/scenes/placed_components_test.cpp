// Every component class the game registers is placed in at least one of the game's scenes
// (directly, in a piece a scene places or the engine shows over any scene, or in a template a
// scene clones), so no behaviour is only ever exercised by a test fixture. The few the scene data has no use for say why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runner/game_setup.h"
#include "engine/gate/parental_gate.h"
#include "engine/scene/registry.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Classes no scene places, each with its reason.
const std::map<std::string, std::string> kUnplaced = {
    {"Loading", "the loading screen runs LoadingScript, whose flow the policy picks; the plain variant, timed by "
                "its own animation, is kept for the variant scene the loading tests build"},
    {"TweenPress2", "every button of the game clicks, and the only presses that work during a pause are the quit "
                    "dialog's own (PressButtonInDialogQuit); the silent press that also works while paused has no "
                    "button to serve"},
    {"PolygonCollider2D", "every target and tool in the scenes is a box or a circle"},
    {"UiHitTester", "the scenes draw their buttons as sprites on the UI sorting layer, which already puts their "
                    "presses in front; no scene has an interface canvas whose presses scene objects must block"},
};

// Classes placed by a scene still being written: excused only while that scene is missing.
const std::map<std::string, std::string> kAwaitingScene = {
};

class ScenePlaces {
 public:
  explicit ScenePlaces(fs::path data) : data_(std::move(data)) {
    for (const auto& entry : fs::directory_iterator(data_ / "scenes"))
      if (entry.path().extension() == ".json") read(entry.path());
    // The engine builds the grown-up gate's piece over whatever scene is on screen.
    read(data_ / "pieces" / (std::string(ParentalGate::kPiece) + ".json"));
  }
  // Class name -> the first file (scene, or piece or template a scene uses) that places it.
  const std::map<std::string, std::string>& placed() const { return placed_; }

 private:
  void read(const fs::path& file) {
    if (!files_.insert(file).second) return;
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    walk(json::parse(in), file.filename().string(), false);
  }
  void walk(const json& value, const std::string& where, bool componentList) {
    if (value.is_string()) {
      const std::string text = value;
      if (text.rfind("template:", 0) == 0) read(data_ / "templates" / (text.substr(9) + ".json"));
    } else if (value.is_array()) {
      for (const json& v : value) walk(v, where, componentList);
    } else if (value.is_object()) {
      if (componentList && value.contains("type") && value["type"].is_string())
        placed_.emplace(value["type"].get<std::string>(), where);
      if (value.contains("piece") && value["piece"].is_string())
        read(data_ / "pieces" / (value["piece"].get<std::string>() + ".json"));
      for (auto it = value.begin(); it != value.end(); ++it) walk(it.value(), where, it.key() == "components");
    }
  }

  fs::path data_;
  std::set<fs::path> files_;
  std::map<std::string, std::string> placed_;
};

TEST(PlacedComponents, EveryRegisteredClassIsInARealSceneOrSaysWhyNot) {
  const fs::path data = PIMBLE_GAME_DATA_DIR;
  const ScenePlaces scenes(data);
  std::set<std::string> registered;
  const auto registry = makeGameRegistry();
  for (const ClassInfo* info : registry->all()) {
    registered.insert(info->name);
    if (scenes.placed().count(info->name) || kUnplaced.count(info->name)) continue;
    const auto awaiting = kAwaitingScene.find(info->name);
    if (awaiting != kAwaitingScene.end() && !fs::exists(data / "scenes" / (awaiting->second + ".json"))) continue;
    ADD_FAILURE() << info->name << " is registered but no scene places it";
  }
  for (const auto& [name, reason] : kUnplaced) {
    EXPECT_TRUE(registered.count(name)) << name << " is excused but not registered";
    EXPECT_FALSE(scenes.placed().count(name)) << name << " is excused as unplaced, yet "
                                              << scenes.placed().at(name) << " places it: " << reason;
  }
}

}  // namespace
}  // namespace pimble
