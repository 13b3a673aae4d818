// The game's own scenes with the network off: the back key opens the quit dialog in its plain
// layout, pausing the game and hiding the banner, and the back key again or the dialog's "no"
// button closes it, ending the pause and bringing the banner back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/runner/headless_runner.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Start-up opens "Home" 5 s in; the play button leads to "SelectChar".
struct Case {
  const char* what;
  const char* input;
  const char* scene;
  bool open;
};

const Case kCases[] = {
    {"back at Home opens it", "at 5.5 back\n", "Home", true},
    {"back again closes it", "at 5.5 back\nat 6 back\n", "Home", false},
    {"its no button closes it", "at 5.5 back\nat 6 tap 1.05 -1.45\n", "Home", false},
    {"back at the skin choice opens it", "at 5.6 tap 0 -1.6\nat 6.5 back\n", "SelectChar", true},
};

json run(const Case& c, const fs::path& dir) {
  fs::create_directories(dir);
  std::ofstream(dir / "input.txt") << c.input;
  RunOptions o;
  o.headless = true;
  o.dataDir = PIMBLE_GAME_DATA_DIR;
  o.prefsFile = (dir / "prefs.txt").string();
  o.inputFile = (dir / "input.txt").string();
  o.dumpFile = "-";
  o.seconds = 7.5;
  o.seed = 5;
  o.offline = true;
  o.adsDelay = 1;  // the banner is loaded well before "Home"
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(o, out, err), 0) << err.str();
  return json::parse(out.str());
}

TEST(QuitDialogFlow, BackKeyAndNoButtonOnTheRealScenes) {
  const fs::path base = fs::temp_directory_path() / ("pimble-quit-flow-" + std::to_string(::getpid()));
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const json d = run(c, base / std::to_string(n++));
    EXPECT_EQ(d["scene"], c.scene);
    EXPECT_EQ(d["timeScale"].get<double>(), c.open ? 0.0 : 1.0);
    std::map<std::string, json> objects;
    for (const json& o : d["objects"]) objects[o["name"]] = o;
    ASSERT_TRUE(objects.count("DialogQuit"));
    EXPECT_EQ(objects["DialogQuit"]["activeInHierarchy"].get<bool>(), c.open);
    if (c.open) {
      for (const char* shown : {"bg2", "no2", "yes2"}) EXPECT_TRUE(objects.at(shown)["activeInHierarchy"].get<bool>()) << shown;
      for (const char* hidden : {"bg1", "rateButt", "frames", "no1", "yes1", "img1", "img2"})
        EXPECT_FALSE(objects.at(hidden)["activeInHierarchy"].get<bool>()) << hidden;
    }
    ASSERT_FALSE(d["ads"].empty());
    EXPECT_EQ(d["ads"].back()["call"], c.open ? "banner.hide" : "banner.show");
    EXPECT_TRUE(d["urls"].empty()) << "nothing opened, nothing quit";
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace pimble
