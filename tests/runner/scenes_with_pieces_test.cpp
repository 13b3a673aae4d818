// The game's scenes written with pieces play exactly as the same scenes did before: each step
// that moved shared trees into pieces keeps both copies under tests/data/piece_conversion/<step>
// (before/: the scenes as they were; after/: the scenes that replaced them; pieces/: the pieces
// both place), each scene run headless on the game's own art, sounds and templates, and the
// dumps compared whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "walkthrough/walkthrough.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kFixture = fs::path(PIMBLE_TEST_DATA_DIR) / "piece_conversion";

// A data folder with the game's own assets and the given scenes and pieces.
class DataFolder {
 public:
  DataFolder(const std::string& label, const fs::path& scenes, const fs::path& pieces)
      : dir_(fs::temp_directory_path() / ("pimble-pieces-" + label + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& entry : fs::directory_iterator(PIMBLE_GAME_DATA_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name != "scenes" && name != "pieces") fs::create_symlink(entry.path(), dir_ / name);
    }
    fs::create_directory_symlink(scenes, dir_ / "scenes");
    fs::create_directory_symlink(pieces, dir_ / "pieces");
  }
  ~DataFolder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

// The run's dump on one seed (the cheers are drawn at random), with what differs between two
// runs of the same data taken out: the data folder's own name and the clock time in a photo's name.
json playIn(const DataFolder& data, const std::string& scene, const fs::path& input, double seconds) {
  walkthrough::Player player(scene);
  const std::string dump =
      player.play(seconds, input.string(), "--seed 7 --data '" + data.path().string() + "'").dump();
  static const std::regex photoTime("Pimbletot:_[0-9]{14}");
  std::string text = std::regex_replace(dump, photoTime, "Pimbletot:_TIME");
  for (size_t at; (at = text.find(data.path().string())) != std::string::npos;)
    text.replace(at, data.path().string().size(), "DATA");
  return json::parse(text);
}

// How a step's scenes are played: the input file and the seconds to run.
using Play = std::function<std::pair<fs::path, double>(const std::string& scene)>;

void expectSameRuns(const std::string& step, const Play& play) {
  const fs::path fixture = kFixture / step;
  const DataFolder before(step + "-before", fixture / "before", fixture / "pieces");
  const DataFolder after(step + "-after", fixture / "after", fixture / "pieces");
  for (const auto& entry : fs::directory_iterator(fixture / "before")) {
    const std::string scene = entry.path().stem().string();
    SCOPED_TRACE(step + "/" + scene);
    const auto [input, seconds] = play(scene);
    const json was = playIn(before, scene, input, seconds);
    const json is = playIn(after, scene, input, seconds);
    ASSERT_FALSE(was["objects"].empty());
    EXPECT_TRUE(was == is) << "what the pieces changed:\n" << json::diff(was, is).dump(1);
  }
}

// The camera, the quit dialog, the scene sound player, the home button and the baby: the back
// key opens the quit dialog where there is one, and a tap lands on whatever is there.
TEST(ScenesWithPieces, PlayAsTheirWrittenOutObjects) {
  const fs::path input = fs::temp_directory_path() / ("pimble-pieces-back-" + std::to_string(::getpid()) + ".input");
  std::ofstream(input) << "at 1 back\nat 2 tap 1.2 0.75\nat 3 back\n";
  expectSameRuns("shared_parts", [&](const std::string&) { return std::pair{input, 4.0}; });
  fs::remove(input);
}

// The wardrobe, its baby and flying items, the photo frame, the celebration and the care levels'
// finish: each level plays its own walkthrough up to the step that leaves it, every part shown.
TEST(ScenesWithPieces, LevelsPlayTheirWalkthroughsAsBefore) {
  expectSameRuns("level_parts", [](const std::string& scene) {
    const fs::path input = walkthrough::inputFor(scene);
    return std::pair{input, walkthrough::lastStep(input) - 0.1};
  });
}

}  // namespace
}  // namespace pimble
