// Build settings: "{server}" expansion and the development override of the server base.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/runner/game_setup.h"
#include "engine/core/build_settings.h"

namespace pimble {
namespace {

TEST(BuildSettings, ExpandsOnlyALeadingServerPlaceholder) {
  std::string error;
  const BuildSettings s = BuildSettings::fromJson(
      nlohmann::json{{"server", "https://maker.example/game/"}, {"probe", "https://site.example/"},
                     {"adUnits", {{"banner", "x"}}}},
      error);
  EXPECT_EQ(error, "");
  // The configured server ends in a slash, yet "{server}/policy.txt" expands with a single one and
  // a bare "{server}" with none, so the base is kept without its trailing slash. A placeholder
  // further along in the value stays as written.
  struct Case {
    std::string value, expanded;
  } cases[] = {
      {"{server}/policy.txt", "https://maker.example/game/policy.txt"},
      {"https://other.example/{server}", "https://other.example/{server}"},
      {"", ""},
      {"{server}", "https://maker.example/game"},
  };
  for (const auto& c : cases) EXPECT_EQ(s.expand(c.value), c.expanded) << c.value;
  EXPECT_EQ(s.address("probe"), "https://site.example/");
  EXPECT_EQ(s.text("adUnits"), "") << "values of other kinds belong to other readers";
  EXPECT_EQ(s.address("missing"), "");
}

TEST(BuildSettings, BrokenInputGivesEmptySettingsAndAnError) {
  std::string error;
  // The settings must be a JSON object at the top level; an array is reported through error.
  BuildSettings::fromJson(nlohmann::json::array(), error);
  EXPECT_NE(error, "");
  error.clear();
  const BuildSettings s = BuildSettings::fromFile("/nonexistent/settings.json", error);
  EXPECT_NE(error, "");
  // With no server set the placeholder expands to nothing, which leaves just the path.
  EXPECT_EQ(s.expand("{server}/a"), "/a");
}

TEST(BuildSettings, ServerComesFromTheOptionThenTheEnvironmentThenTheFile) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("pimble_build_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // read below.
  std::ofstream(dir / "settings.json") << R"({"server": "https://file.example", "privacyAddress": "https://p.example/privacy/"})";
  RunOptions options;
  ::unsetenv("PIMBLETOT_SERVER");
  EXPECT_EQ(readBuildSettings(options, dir.string()).expand("{server}/x"), "https://file.example/x");
  ::setenv("PIMBLETOT_SERVER", "http://127.0.0.1:8000/", 1);
  EXPECT_EQ(readBuildSettings(options, dir.string()).expand("{server}/x"), "http://127.0.0.1:8000/x");
  // The environment variable is still set here, so this result shows that the option wins over it
  // as well as over the file.
  options.server = "http://localhost:9/dev";
  const BuildSettings s = readBuildSettings(options, dir.string());
  EXPECT_EQ(s.expand("{server}/x"), "http://localhost:9/dev/x");
  // An override replaces the server only; other values still come from the file.
  EXPECT_EQ(s.text("privacyAddress"), "https://p.example/privacy/");
  ::unsetenv("PIMBLETOT_SERVER");
  std::filesystem::remove_all(dir);
}

// The connectivity probe is one more request to the maker's server: moving the server base moves
// it too, so no other party hears from a device running the game's own data.
TEST(BuildSettings, TheGamesProbeGoesToTheMakersOwnServer) {
  RunOptions options;
  options.server = "http://127.0.0.1:9/maker";
  const BuildSettings s = readBuildSettings(options, PIMBLE_GAME_DATA_DIR);
  const std::string probe = s.address("probeAddress");
  // rfind with position 0 tests for a prefix. The slash at its end makes "maker" a whole path
  // segment. Only the text of the address is checked and nothing is requested.
  EXPECT_EQ(probe.rfind("http://127.0.0.1:9/maker/", 0), 0u) << probe;
}

}  // namespace
}  // namespace pimble
