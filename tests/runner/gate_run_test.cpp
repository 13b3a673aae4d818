// The grown-up gate in headless runs of the game's own data: who answers it (--gate), what the
// dump records, and the "parentalGate" setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/runner/game_setup.h"
#include "app/runner/headless_runner.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the game headless from its Home scene, has a script ask for a web address, and reads from
// the JSON dump what the gate did. `runHome` writes the script into this folder, runs and returns
// the parsed dump, while the last test reads the setting directly without a run. The tests share
// this folder, so each removes it at its end, and the process id in its name keeps test programs
// running side by side apart.
const fs::path kDir = fs::temp_directory_path() / ("pimble-gate-run-" + std::to_string(::getpid()));

// Seed and length are fixed, so two calls with the same answer and script see the same gate. The
// dump file "-" sends the JSON to `out`, where it is parsed.
json runHome(GateAnswer answer, const std::string& script) {
  fs::create_directories(kDir);
  std::ofstream(kDir / "in.txt") << script;
  // Preferences left by an earlier call would make this run start from a different state.
  fs::remove(kDir / "prefs.txt");
  RunOptions o;
  o.headless = true;
  o.dataDir = PIMBLE_GAME_DATA_DIR;
  o.scene = "Home";
  o.offline = true;
  o.prefsFile = (kDir / "prefs.txt").string();
  o.inputFile = (kDir / "in.txt").string();
  o.dumpFile = "-";
  o.seconds = 3;
  o.seed = 5;
  o.gate = answer;
  std::ostringstream out, err;
  EXPECT_EQ(runHeadless(o, out, err), 0) << err.str();
  return json::parse(out.str());
}

// A gate that is still showing keeps time stopped, so its time scale is 0, while a refused or
// passed gate has set it back to 1. The address is opened in the passed case alone.
TEST(GateRun, TheRunnerAnswersAsToldAndTheDumpRecordsEachGate) {
  const std::string more = "at 0.5 call Controller MoreGame\n";
  const std::string address = "market://search?q=pub:Vantrell+Studio";
  struct Case {
    const char* name;
    GateAnswer answer;
    std::string script;
    const char* outcome;
    bool opened;
    double timeScale;
  } cases[] = {
      {"refused", GateAnswer::Refuse, more, "refused", false, 1},
      {"passed", GateAnswer::Pass, more, "passed", true, 1},
      {"left to the script, still showing", GateAnswer::Person, more, "showing", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json d = runHome(c.answer, c.script);
    ASSERT_EQ(d["gates"].size(), 1u);
    EXPECT_EQ(d["gates"][0]["url"], address);
    EXPECT_EQ(d["gates"][0]["outcome"], c.outcome);
    EXPECT_NEAR(d["gates"][0]["time"].get<double>(), 0.5, 0.02);
    EXPECT_EQ(d["urls"].size(), c.opened ? 1u : 0u);
    EXPECT_EQ(d["timeScale"], c.timeScale);
  }
  fs::remove_all(kDir);
}

// Reads the numbers of the task from its words, as a grown-up would: each word of the task that is
// the word for a number, in the order they come.
std::vector<int> numbersIn(const std::string& task, const json& words) {
  std::vector<int> found;
  std::string word;
  // Ends the current word and adds its digit if it is a number word. Two separators in a row, as
  // in ", ", give an empty word between them.
  auto take = [&] {
    for (int digit = 0; digit < 10; ++digit)
      if (word == words["number." + std::to_string(digit)]) found.push_back(digit);
    word.clear();
  };
  for (char c : task) {
    if (c == ' ' || c == ',' || c == '.')
      take();
    else
      word += c;
  }
  // The last word may have no separator after it.
  take();
  return found;
}

// The first run leaves the gate unanswered to learn its task and where its keys are, and the
// second taps the answer. This works because the seed is the same, so the task is asked again
// unchanged.
TEST(GateRun, AScriptThatReadsTheTaskFromTheDumpPassesAtTheFirstTry) {
  const std::string more = "at 0.5 call Controller MoreGame\n";
  const json asked = runHome(GateAnswer::Person, more);
  ASSERT_EQ(asked["gates"].size(), 1u);
  const std::string task = asked["gates"][0]["task"];
  std::ifstream in(std::string(PIMBLE_GAME_DATA_DIR) + "/texts.json");
  const std::vector<int> row = numbersIn(task, json::parse(in)["en"]);
  ASSERT_EQ(row.size(), size_t(ParentalGate::kDigits)) << task;
  std::ostringstream script;
  script << more;
  // The gate opens at 0.5, so the taps start at 1 and go on at 1.25, 1.5 and so forth. The row has
  // to be finished before the run ends at 3 seconds.
  double at = 1;
  for (int digit : row)
    for (const json& o : asked["objects"])
      if (o["path"] == "ParentalGate/Key" + std::to_string(digit)) {
        script << "at " << at << " tap " << o["position"][0] << " " << o["position"][1] << "\n";
        at += 0.25;
      }
  const json answered = runHome(GateAnswer::Person, script.str());
  ASSERT_EQ(answered["gates"].size(), 1u);
  EXPECT_EQ(answered["gates"][0]["task"], task) << "the same seed asks the same task";
  EXPECT_EQ(answered["gates"][0]["outcome"], "passed") << script.str();
  EXPECT_EQ(answered["urls"].size(), 1u);
  EXPECT_EQ(answered["timeScale"], 1);
  fs::remove_all(kDir);
}

// Anything but a readable `false` leaves the gate on. A missing file or key is normal and reports
// nothing, while a value of the wrong kind or broken JSON also gives an error.
TEST(GateRun, TheSettingTurnsTheGateOffOnlyWhenItSaysFalse) {
  const fs::path dir = kDir / "settings";
  fs::create_directories(dir);
  struct Case {
    const char* file;  // nullptr: no settings file
    bool gate;
    bool problem;
  } cases[] = {
      {R"({"parentalGate": false})", false, false}, {R"({"parentalGate": true})", true, false},
      {R"({"server": "x"})", true, false},          {nullptr, true, false},
      {R"({"parentalGate": "no"})", true, true},    {"{ broken", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    // Clears the file of the case before, which the case without a file depends on.
    fs::remove(dir / "settings.json");
    if (c.file) std::ofstream(dir / "settings.json") << c.file;
    std::string error;
    EXPECT_EQ(readParentalGate(dir.string(), error), c.gate);
    EXPECT_EQ(!error.empty(), c.problem) << error;
  }
  fs::remove_all(kDir);
}

}  // namespace
}  // namespace pimble
