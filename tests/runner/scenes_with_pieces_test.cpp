// The game's scenes written with pieces play exactly as the same scenes written out object by
// object: both copies are kept under tests/data/piece_conversion (the written-out scenes as they
// were, the scenes and pieces that replaced them), each run headless on the game's own art,
// sounds and templates, and the dumps compared whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// The run's dump with the data folder's own name taken out of the log.
json playIn(const DataFolder& data, const std::string& scene, const fs::path& input) {
  walkthrough::Player player(scene);
  json dump = player.play(4, input.string(), "--data '" + data.path().string() + "'");
  for (json& line : dump["log"]) {
    std::string text = line.get<std::string>();
    for (size_t at; (at = text.find(data.path().string())) != std::string::npos;)
      text.replace(at, data.path().string().size(), "DATA");
    line = text;
  }
  return dump;
}

TEST(ScenesWithPieces, PlayAsTheirWrittenOutObjects) {
  const DataFolder written("written", kFixture / "flat", kFixture / "placed" / "pieces");
  const DataFolder placed("placed", kFixture / "placed" / "scenes", kFixture / "placed" / "pieces");
  // The back key opens the quit dialog where there is one, and a tap lands on whatever is there.
  const fs::path input = written.path() / "back.input";
  std::ofstream(input) << "at 1 back\nat 2 tap 1.2 0.75\nat 3 back\n";
  for (const auto& entry : fs::directory_iterator(kFixture / "flat")) {
    const std::string scene = entry.path().stem().string();
    SCOPED_TRACE(scene);
    const json before = playIn(written, scene, input);
    const json after = playIn(placed, scene, input);
    ASSERT_FALSE(before["objects"].empty());
    EXPECT_TRUE(before == after) << "what the pieces changed:\n" << json::diff(before, after).dump(1);
  }
}

}  // namespace
}  // namespace pimble
