// Scene data: built and loaded beside the game's own scenes (so its scene changes lead
// somewhere), then played for two seconds of frames with pointer presses, moves, releases and
// back keys chosen from the input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "fuzz_game.h"

namespace {

namespace fs = std::filesystem;

// A data folder that is the game's, but for scenes/Fuzz.json.
const std::string& fuzzDataDir() {
  static const std::string dir = [] {
    std::string pattern = (fs::temp_directory_path() / "pimble-scene-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const fs::path game = PIMBLE_GAME_DATA_DIR;
    for (const auto& entry : fs::directory_iterator(game))
      if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), fs::path(pattern) / entry.path().filename());
    fs::create_directory(fs::path(pattern) / "scenes");
    for (const auto& entry : fs::directory_iterator(game / "scenes"))
      fs::create_symlink(entry.path(), fs::path(pattern) / "scenes" / entry.path().filename());
    return pattern;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pimble;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string& dir = fuzzDataDir();
  {
    std::ofstream out(dir + "/scenes/Fuzz.json", std::ios::binary | std::ios::trunc);
    out << text;
  }
  auto engine = fuzz::makeGame(dir);
  engine->loadSceneNow("Fuzz");
  fuzz::playNoisyFrames(*engine, std::hash<std::string_view>()(text), 60);
  return 0;
}
