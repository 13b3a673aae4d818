// The headless runner end to end on a small data folder: scripted input, the dump, the
// screenshot, determinism, and the exit status for bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/runner/headless_runner.h"
#include "engine/media/png.h"
#include "engine/storage/preferences_format.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the headless runner against a small data folder and checks its status, error text, dump and
// screenshot. A test makes a `HeadlessRun`, changes its options, calls `go()` and then reads
// `status`, `err` and the returned JSON. Each instance has its own temporary folder for
// preferences, scripts and pictures, so runs do not see each other's files. Tests that need broken
// data copy a data folder there first, and the later ones also put the game's own data through
// `runDataCheck`.
struct HeadlessRun {
  // Counts the instances in this process, so two alive at once get different folders. The process
  // id does the same between processes.
  static inline int made = 0;
  fs::path dir = fs::temp_directory_path() /
                 ("pimble-run-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  RunOptions options;
  std::string out, err;
  // Stays -1 until `go()` has run, which no expected status equals.
  int status = -1;

  HeadlessRun() {
    // A folder of this name may be left from an earlier process that had the same id and was cut
    // off before its destructor ran.
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.headless = true;
    options.dataDir = PIMBLE_TEST_DATA_DIR "/runner_fixture";
    options.prefsFile = (dir / "prefs.txt").string();
    options.dumpFile = "-";
    options.seconds = 1;
    options.seed = 3;
  }
  ~HeadlessRun() { fs::remove_all(dir); }
  // Returns the full path, ready to be put into an option. The temporary stream is closed at the
  // end of its statement, so the text is on disk before the run reads it.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream((dir / name).string()) << text;
    return (dir / name).string();
  }
  // Returns a null JSON value when the run failed or printed nothing, so a test has to look at
  // `status` to tell the two apart. What is printed has to be JSON, so this does not suit a run
  // that prints the summary.
  json go() {
    std::ostringstream o, e;
    status = runHeadless(options, o, e);
    out = o.str();
    err = e.str();
    return status == 0 && !out.empty() ? json::parse(out) : json();
  }
};

TEST(Headless, DumpShowsTheSceneObjectsAndJournal) {
  HeadlessRun r;
  // The second call names an object that is not in the scene: the run must go on and leave a line
  // in the log.
  r.options.inputFile = r.write("in.txt", "at 0.25 call Speaker Play\nat 0.3 call Nobody Play\n");
  const json d = r.go();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(d["scene"], "Start");
  EXPECT_NEAR(d["time"].get<double>(), 1.0, 1e-4);
  EXPECT_EQ(d["timeScale"], 1.0);
  ASSERT_EQ(d["scenes"].size(), 1u);
  EXPECT_EQ(d["scenes"][0]["scene"], "Start");

  const json* speaker = nullptr;
  for (const json& o : d["objects"])
    if (o["name"] == "Speaker") speaker = &o;
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ((*speaker)["tag"], "Sound");
  EXPECT_EQ((*speaker)["components"], json::array({"AudioSource"}));
  EXPECT_EQ((*speaker)["animatorState"], nullptr);

  // The scripted call and the animation event both started a sound, at their moments.
  ASSERT_EQ(d["sounds"].size(), 2u) << d["sounds"].dump();
  EXPECT_EQ(d["sounds"][0]["object"], "Speaker");
  // An event takes effect on a frame, so its time is compared with some slack.
  EXPECT_NEAR(d["sounds"][0]["time"].get<double>(), 0.25, 0.02);
  EXPECT_EQ(d["sounds"][0]["clip"], "sounds/beep.wav");
  EXPECT_EQ(d["sounds"][1]["object"], "Chime");
  EXPECT_NEAR(d["sounds"][1]["time"].get<double>(), 0.5, 0.02);
  bool logged = false;
  for (const json& line : d["log"]) logged |= line.get<std::string>().find("Nobody") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Each cheer is drawn from a beep and silence, so the run's sounds follow the seed.
TEST(Headless, SameSeedSameRun) {
  std::string cheers;
  // Twelve calls from 0.1 to 0.1 + 0.25 * 11 = 2.85, all inside the 3.2 seconds of the run.
  for (int i = 0; i < 12; ++i) cheers += "at " + std::to_string(0.1 + 0.25 * i) + " call Cheer PlayAudioFinishAction\n";
  const auto runWith = [&](unsigned long long seed) {
    HeadlessRun r;
    r.options.scene = "Cheers";
    r.options.seconds = 3.2;
    r.options.seed = seed;
    r.options.inputFile = r.write("in.txt", cheers);
    json d = r.go();
    EXPECT_EQ(r.status, 0) << r.err;
    return d;
  };
  const json first = runWith(3);
  ASSERT_FALSE(first["sounds"].empty());
  // Fewer sounds than calls shows that chance had a part in the run. If every cheer made a sound,
  // the comparison of seeds would prove little.
  EXPECT_LT(first["sounds"].size(), 12u) << "some cheers drew silence";
  // Compares the whole dump, not just the sounds: objects, times and log must repeat too.
  EXPECT_EQ(runWith(3), first);
  EXPECT_NE(runWith(4)["sounds"], first["sounds"]);
}

TEST(Headless, StartsAtTheGivenScene) {
  HeadlessRun r;
  r.options.scene = "Second";
  EXPECT_EQ(r.go()["scene"], "Second");
}

// The run starts normally and fails at a change of scene in the middle. That is not an error of
// the run: it ends with status 0 in the other scene and the log tells what happened.
TEST(Headless, ASceneThatCannotLoadLeadsToTheFallbackSceneOfTheProject) {
  HeadlessRun r;
  r.options.inputFile = r.write("in.txt", "at 0.2 call Menu Home\n");  // there is no "Home" here
  const json d = r.go();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(d["scene"], "Second");
  const auto& log = d["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "opening Second instead of Home"), log.end()) << log.dump();
}

// Each of these used to run to the end and exit 0, as if all had gone well.
TEST(Headless, FailuresAreOneLineAndNeverSuccess) {
  struct Case {
    const char* name;
    std::function<void(HeadlessRun&)> spoil;
    // 2 when the run could not start, 1 when it ran but its screenshot could not be written.
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"scene that does not exist", [](HeadlessRun& r) { r.options.scene = "Play9"; }, 2,
       "cannot start at scene \"Play9\": scene not found: Play9"},
      {"data folder that does not exist", [](HeadlessRun& r) { r.options.dataDir = (r.dir / "nowhere").string(); },
       2, "no game data in"},
      {"data folder with no project", [](HeadlessRun& r) { r.options.dataDir = r.dir.string(); }, 2,
       "project.json cannot be read"},
      {"screenshot that cannot be written",
       [](HeadlessRun& r) { r.options.screenshotFile = (r.dir / "no-folder" / "shot.png").string(); }, 1,
       "cannot write the screenshot"},
  };
  for (const Case& c : cases) {
    HeadlessRun r;
    c.spoil(r);
    r.go();
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    // One newline in all means one line, complete with its end.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
  }
}

// A project or settings file cut short or holding a value of the wrong kind: the data check and
// a run each refuse it with the same line, before anything starts.
TEST(Headless, BrokenProjectAndSettingsFilesAreRefusedByTheCheckAndTheRunAlike) {
  const struct {
    const char* file;
    const char* contents;
    const char* says;
  } cases[] = {
      {"project.json", R"({"startScene": 5})", "project.json: \"startScene\": expected a scene name, got an integer"},
      {"project.json", R"({"startScene": "Home", "fallback)", "project.json: line 1, column "},
      {"settings.json", R"({"server": "https://maker.example", "probeAddress": )", "settings.json: line 1, column "},
      {"settings.json", R"({"probeAddress": ["https://elsewhere.example"]})",
       "settings.json: \"probeAddress\": expected text, got a list"},
      {"settings.json", R"({"parentalGate": "no"})", "settings.json: \"parentalGate\": expected true or false, got text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    HeadlessRun r;
    const fs::path data = r.dir / "data";
    // Works on a copy, so the fixture stays whole for the other tests.
    fs::copy(r.options.dataDir, data, fs::copy_options::recursive);
    // Opening the stream empties the file, so the case's text replaces the old contents
    // completely.
    std::ofstream(data / c.file) << c.contents;
    r.options.dataDir = data.string();
    r.go();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    std::ostringstream out, err;
    EXPECT_NE(runDataCheck(r.options, out, err), 0);
    // The same options go to both, and the texts must be equal to the letter, so the check
    // foretells exactly what a run would say.
    EXPECT_EQ(err.str(), r.err);
  }
}

TEST(Headless, DumpOfTextThatIsNotUtf8StillWrites) {
  HeadlessRun r;
  // The log quotes the object name as written: a Latin-1 byte and a NUL.
  const char script[] = "at 0.1 call Caf\xE9\0x Play\n";
  // The length is given because the script holds a NUL, at which a plain C string would end. One
  // is taken off for the terminator that the compiler adds.
  r.options.inputFile = r.write("in.txt", std::string(script, sizeof script - 1));
  const json d = r.go();
  ASSERT_EQ(r.status, 0) << r.err;
  bool logged = false;
  // The lone byte E9 is not valid UTF-8 and must come out as the replacement character, EF BF BD
  // in UTF-8. The NUL is valid text and has to survive, so the search string is built with its
  // length too.
  for (const json& line : d["log"])
    logged |= line.get<std::string>().find("Caf\xEF\xBF\xBD" + std::string(1, '\0') + "x") != std::string::npos;
  EXPECT_TRUE(logged) << d["log"].dump();
}

TEST(Headless, ScreenshotIsTheFramedView) {
  HeadlessRun r;
  // Without a dump nothing is printed, and `go()` returns null. The picture file is the result
  // here.
  r.options.dumpFile.clear();
  r.options.screenshotFile = (r.dir / "shot.png").string();
  r.go();
  ASSERT_EQ(r.status, 0) << r.err;
  // Binary mode, since a change of line ends would spoil the PNG.
  std::ifstream in(r.options.screenshotFile, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  auto picture = decodePng(bytes);
  ASSERT_TRUE(picture);
  // No size was asked for, so this one comes from the data folder's project.
  EXPECT_EQ(picture->width(), 600);
  EXPECT_EQ(picture->height(), 1000);
  EXPECT_EQ(picture->getPixel(300, 500), (Rgba{0xFF, 0xD9, 0xC2, 0xFF}));
}

// One size is taller and one wider than the project's 600 x 1000 shape, and in both the middle of
// the screen must still show the same colour.
TEST(Headless, ScreenshotTakesTheAskedScreenSize) {
  for (const auto& [w, h] : {std::pair{1080, 2400}, std::pair{1920, 1080}}) {
    HeadlessRun r;
    r.options.dumpFile.clear();
    r.options.width = w, r.options.height = h;
    r.options.screenshotFile = (r.dir / "shot.png").string();
    r.go();
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(r.options.screenshotFile, std::ios::binary);
    auto picture = decodePng(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), w);
    EXPECT_EQ(picture->height(), h);
    EXPECT_EQ(picture->getPixel(w / 2, h / 2), (Rgba{0xFF, 0xD9, 0xC2, 0xFF}));
  }
}

// Levels are listed in number order, 2 before 10, where sorting as text would put 10 first. A
// value of 0, a key with no number after `UnlockLevel` and an unrelated key are left out.
TEST(Headless, SummaryTellsTheSceneTheTimeAndTheUnlockedLevels) {
  HeadlessRun r;
  r.options.dumpFile.clear();
  r.options.summary = true;
  // The preferences have to be in place before the run starts, since the runner reads them from
  // there.
  std::ofstream(r.options.prefsFile) << formatPreferences(
      {{"UnlockLevel2", 1}, {"UnlockLevel10", 1}, {"UnlockLevel3", 0}, {"UnlockLevelx", 1}, {"Other", 1}});
  // Calls the runner directly, because `go()` would try to parse the summary as JSON.
  std::ostringstream out, err;
  ASSERT_EQ(runHeadless(r.options, out, err), 0) << err.str();
  // Takes the name of the start scene from the dump of a second, default run instead of writing it
  // here again.
  const std::string scene = HeadlessRun().go()["scene"];
  EXPECT_EQ(out.str(), "scene: " + scene + "\ngame time: 1.00 s\nunlocked levels: 2, 10\n");
}

TEST(Headless, BadInputFileIsOneLineAndStatusTwo) {
  HeadlessRun r;
  // The first line is good, so the message must count lines and point to the second.
  r.options.inputFile = r.write("in.txt", "at 1 tap 0 0\nat 2 wiggle\n");
  r.go();
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("in.txt:2: unknown event \"wiggle\""), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  // A file that cannot be opened has to end the run as well, not count as an empty script.
  HeadlessRun missing;
  missing.options.inputFile = (missing.dir / "none.txt").string();
  missing.go();
  EXPECT_EQ(missing.status, 2);
}

TEST(Headless, ProgramRejectsBadArgumentsWithStatusTwo) {
  // Runs the built program itself, so its own handling of arguments and exit status is tested.
  // `2>&1` brings the error text into the pipe, which would otherwise carry standard output alone.
  const std::string command = std::string(PIMBLE_BINARY) + " --headless --network maybe 2>&1";
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[512];
  std::string text;
  while (fgets(buf, sizeof buf, p)) text += buf;
  // `pclose` waits for the program and returns a wait status, from which `WEXITSTATUS` takes the
  // exit code.
  const int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  // One error line, then the usage.
  EXPECT_EQ(text, "pimbletot: --network is online or offline\n" + std::string(usageText())) << text;
}

TEST(Headless, CheckDataPassesOnTheGamesOwnData) {
  RunOptions o;
  o.dataDir = PIMBLE_GAME_DATA_DIR;
  std::ostringstream out, err;
  EXPECT_EQ(runDataCheck(o, out, err), 0) << err.str();
}

// The game's own data, copied where a test may spoil it.
fs::path copyOfTheGamesData(const HeadlessRun& r) {
  const fs::path data = r.dir / "data";
  fs::copy(PIMBLE_GAME_DATA_DIR, data, fs::copy_options::recursive);
  return data;
}

// Drops every component of `type` anywhere in an object description.
void dropComponents(json& object, const std::string& type) {
  if (object.contains("components")) {
    json& list = object["components"];
    // Goes from the back, because erasing moves the later elements down and a forward loop would
    // skip the one after each erased. Testing `i-- > 0` ends at 0 before the unsigned index could
    // be used after wrapping.
    for (size_t i = list.size(); i-- > 0;)
      if (list[i].value("type", "") == type) list.erase(i);
  }
  // Children hold the same kind of description, so the same function goes down through them to any
  // depth.
  if (object.contains("children"))
    for (json& child : object["children"]) dropComponents(child, type);
}

// The texts need their font: one gone or not a font at all is named, as play would name it.
TEST(Headless, CheckDataRefusesAMissingOrUnreadableFont) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "unreadable");
    HeadlessRun r;
    const fs::path data = copyOfTheGamesData(r);
    const fs::path font = data / "fonts" / "DejaVuSans.ttf";
    fs::remove(font);
    // The file exists in this case but is no font, so looking for its name alone would not find
    // the problem.
    if (!missing) std::ofstream(font) << "not a font";
    RunOptions o;
    o.dataDir = data.string();
    std::ostringstream out, err;
    // 1 stands for a fault found in the data, as in the gate test below, not for a folder that
    // cannot be used at all.
    EXPECT_EQ(runDataCheck(o, out, err), 1);
    EXPECT_NE(err.str().find(missing ? "missing font file \"fonts/DejaVuSans.ttf\"" : "font \"fonts/DejaVuSans.ttf\" cannot be opened"),
              std::string::npos)
        << err.str();
  }
}

// A grown-up gate whose picture has no close button could only time out: the check refuses the
// piece, and a gate asked for in play refuses at once with the same line instead of showing it.
TEST(Headless, AGatePieceWithoutItsControlsIsRefusedByTheCheckAndInPlay) {
  HeadlessRun r;
  const fs::path data = copyOfTheGamesData(r);
  const fs::path piece = data / "pieces" / "parental_gate.json";
  json gate = json::parse(std::ifstream(piece));
  // Removes the control from the description and leaves the JSON valid, so the piece still parses
  // and the refusal has to come from looking at its components.
  dropComponents(gate, "GateCloseButton");
  std::ofstream(piece) << gate.dump(2);
  const std::string problem = "the grown-up gate has no GateCloseButton to answer or close it with";

  RunOptions o;
  o.dataDir = data.string();
  std::ostringstream out, err;
  EXPECT_EQ(runDataCheck(o, out, err), 1);
  EXPECT_NE(err.str().find(piece.string() + ": " + problem + "\n"), std::string::npos) << err.str();

  r.options.dataDir = data.string();
  r.options.scene = "Home";
  // With the answer left to a person the gate would have to be shown, which is what the missing
  // control prevents.
  r.options.gate = GateAnswer::Person;
  r.options.offline = true;
  r.options.seconds = 2;
  r.options.inputFile = r.write("in.txt", "at 0.5 call Controller MoreGame\n");
  const json d = r.go();
  // The run itself succeeds: the problem goes to the log with the same words that the check prints
  // after the path of the piece.
  ASSERT_EQ(r.status, 0) << r.err;
  const auto& log = d["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "the grown-up gate cannot be shown: " + problem), log.end()) << log.dump();
}

}  // namespace
}  // namespace pimble
