// The headless game with the network off: everything runs on the starting values, no
// promotion appears, and the back key ends in the plain quit dialog with the game paused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/runner/headless_runner.h"
#include "net/net_game.h"

namespace pimble::net {
namespace {

// Runs the headless runner in-process on the fixture scenes, with key presses taken from an input
// file, then judges the run by the JSON dump alone. Seven seconds takes the game past the 3 s mark
// of the end-policy request, so both policy requests have had their turn and failed.
TEST(OfflineRun, PlainQuitDialogAndNoPromotions) {
  RunOptions o;
  o.headless = true;
  o.dataDir = kFixtureDir;
  o.offline = true;
  o.seconds = 7;
  o.inputFile = kFixtureDir + "/back-to-quit-dialog.input";
  // With "-" the dump lands in `out`, which is parsed whole: one stray line printed there would
  // make the parse throw.
  o.dumpFile = "-";
  o.prefsFile = (std::filesystem::temp_directory_path() / ("pimble_offline_run_" + std::to_string(::getpid()) + ".txt")).string();
  // Leftover preferences from an earlier process with the same id would change the starting state.
  std::filesystem::remove(o.prefsFile);
  std::ostringstream out, err;
  ASSERT_EQ(runHeadless(o, out, err), 0) << err.str();
  const auto dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["scene"], "Home");
  EXPECT_EQ(dump["timeScale"], 0);
  std::map<std::string, nlohmann::json> objects;
  // Later lookups use at(), so a renamed object throws instead of passing as hidden.
  for (const auto& o : dump["objects"]) objects[o["name"]] = o;
  for (const char* shown : {"DialogQuit", "bg2", "no2", "yes2", "PopUpPolicy"})
    EXPECT_TRUE(objects.at(shown)["activeInHierarchy"].get<bool>()) << shown;
  for (const char* hidden : {"bg1", "rateButt", "frames", "no1", "yes1", "img1", "img2", "xmlTems", "BtPrivacy",
                             "TermOfUse1", "TermOfUse2"})
    EXPECT_FALSE(objects.at(hidden)["activeInHierarchy"].get<bool>()) << hidden;
  for (const char* tile : {"PromoTile", "PromoTileEnd"}) {
    EXPECT_TRUE(objects.at(tile)["sprite"].is_null()) << tile;
    EXPECT_FALSE(objects.at(tile)["colliderEnabled"].get<bool>()) << tile;
  }
  const auto& log = dump["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "DOWNLOAD END"), log.end());
  EXPECT_TRUE(dump["urls"].empty());
  std::filesystem::remove(o.prefsFile);
}

}  // namespace
}  // namespace pimble::net
