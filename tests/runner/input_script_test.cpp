// The headless runner's input files and command line.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/runner/command_line.h"
#include "app/runner/input_script.h"

namespace pimble {
namespace {

// Checks how the runner's two kinds of text input are read: scripts of timed events and the
// program's arguments. `parseInputScript` and `parseCommandLine` work alike, returning an optional
// and filling `error` when it is empty, so the tests look at the values on success and at the
// message on failure. `parseArgument` decides the type of a scripted call's argument. The last
// test compares the flags in the usage text, the README and the parser, so a new flag has to be
// added to all three.
TEST(InputScript, ReadsEveryEventKind) {
  const std::string text =
      "# a comment line\n"
      "at 0.5 tap 1 -2\n"
      "at 1 drag 0 0 2 3 0.5   # trailing comment\n"
      "at 2 rub 1 1 0.3 2\n"
      "at 3 back\n"
      "at 4 call BG SetLevel 3\n"
      "at 4 call BG Say \"hello\"\n"
      "at 0.1 down 1 1\n"
      "\n";
  std::string error;
  auto events = parseInputScript(text, "in.txt", error);
  ASSERT_TRUE(events) << error;
  // Seven lines hold events, and the full-line comment and the empty line add none.
  ASSERT_EQ(events->size(), 7u);
  // The `down` at 0.1 stands last in the text but comes first here, which moves the other events
  // one place on from their order in the script.
  EXPECT_EQ((*events)[0].kind, InputEvent::Kind::Down) << "sorted by time";
  EXPECT_EQ((*events)[1].kind, InputEvent::Kind::Tap);
  EXPECT_EQ((*events)[1].from, (Vec2{1, -2}));
  EXPECT_EQ((*events)[2].to, (Vec2{2, 3}));
  EXPECT_DOUBLE_EQ((*events)[2].duration, 0.5);
  EXPECT_FLOAT_EQ((*events)[3].radius, 0.3f);
  EXPECT_EQ((*events)[4].kind, InputEvent::Kind::Back);
  // Both calls are at time 4, and events of the same time keep the order they have in the script.
  EXPECT_EQ((*events)[5].method, "SetLevel");
  EXPECT_EQ(std::get<int>((*events)[5].arg), 3);
  // The quotes mark the argument as text and are not part of it.
  EXPECT_EQ(std::get<std::string>((*events)[6].arg), "hello");
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap 1 2", "in.txt:1: expected \"at TIME EVENT ...\""},
      {"at x tap 1 2", "in.txt:1: bad time \"x\""},
      {"at -1 tap 1 2", "in.txt:1: bad time \"-1\""},
      {"\nat 1 tap 1", "in.txt:2: tap needs X Y"},
      {"at 1 drag 0 0 1 1", "in.txt:1: drag needs X1 Y1 X2 Y2 DURATION"},
      {"at 1 rub 0 0 -1 1", "in.txt:1: rub needs X Y RADIUS DURATION"},
      {"at 1 back now", "in.txt:1: back takes nothing more"},
      {"at 1 call BG", "in.txt:1: call needs OBJECT METHOD [ARG]"},
      {"at 1 jump 1 1", "in.txt:1: unknown event \"jump\""},
      {"at 1 tap 1 nan", "in.txt:1: tap needs X Y"},
      // Finite as a double but not as the 32-bit floats the game keeps them in.
      {"at 1 tap 1e37 0", "in.txt:1: tap needs X Y"},
      {"at 1 rub 0 0 0.5 1e39", "in.txt:1: rub needs X Y RADIUS DURATION"},
      {"at 1e39 back", "in.txt:1: bad time \"1e39\""},
      {"at 1 call BG SetLevel -4e38", "in.txt:1: call argument \"-4e38\" is not a number a 32-bit float holds"},
  };
  for (const auto& [text, want] : cases) {
    std::string error;
    EXPECT_FALSE(parseInputScript(text, "in.txt", error)) << text;
    EXPECT_EQ(error, want);
  }
}

// The kind is read from how the word is written: a whole number, one with a decimal point, `true`,
// and otherwise text. Quotes keep a number as text, so "7" in quotes is a string.
TEST(InputScript, ArgumentsKeepTheirKind) {
  EXPECT_EQ(argKindOf(parseArgument("3")), ArgKind::Int);
  EXPECT_EQ(argKindOf(parseArgument("-2.5")), ArgKind::Float);
  EXPECT_EQ(argKindOf(parseArgument("true")), ArgKind::Bool);
  EXPECT_EQ(argKindOf(parseArgument("Home")), ArgKind::Text);
  EXPECT_EQ(std::get<std::string>(parseArgument("\"7\"")), "7");
}

TEST(CommandLine, ReadsTheRunnerOptions) {
  const char* argv[] = {"pimbletot", "--headless", "--scene", "Home", "--seed", "42", "--fps", "30", "--seconds", "5.5",
                        "--network", "offline", "--ads", "1.5", "--dump", "-", "--prefs", "p.txt", "--gate", "pass",
                        "--size", "1080x2400", "--summary"};
  std::string error;
  auto o = parseCommandLine(int(std::size(argv)), argv, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "Home");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->fps, 30);
  EXPECT_DOUBLE_EQ(o->seconds, 5.5);
  EXPECT_TRUE(o->offline);
  EXPECT_DOUBLE_EQ(o->adsDelay, 1.5);
  EXPECT_EQ(o->dumpFile, "-");
  EXPECT_EQ(o->prefsFile, "p.txt");
  EXPECT_EQ(o->gate, GateAnswer::Pass);
  EXPECT_EQ(o->width, 1080);
  EXPECT_EQ(o->height, 2400);
  EXPECT_TRUE(o->summary);
  // With a count of 1 the parser sees just the program's name, so this shows the defaults.
  EXPECT_EQ(parseCommandLine(1, argv, error)->width, 0) << "no size: the project's or the display's";
  EXPECT_EQ(parseCommandLine(1, argv, error)->gate, GateAnswer::Refuse) << "scripted runs open nothing unless asked";
}

// Covers a missing value, an unknown flag, a word outside the allowed ones and numbers that parse
// but are out of range, such as 1e300 seconds or a side of 0 or 9000. A size must be two numbers,
// so one or three are refused.
TEST(CommandLine, BadArgumentsGiveOneLine) {
  const std::vector<std::vector<const char*>> cases = {
      {"pimbletot", "--fps", "0"},        {"pimbletot", "--fps"},          {"pimbletot", "--seconds", "-1"},
      {"pimbletot", "--network", "wifi"}, {"pimbletot", "--ads", "soon"},  {"pimbletot", "--frobnicate"},
      {"pimbletot", "--seed", "x"},       {"pimbletot", "--gate", "open"},       {"pimbletot", "--seconds", "nan"}, {"pimbletot", "--seconds", "inf"},
      {"pimbletot", "--seconds", "1e300"}, {"pimbletot", "--ads", "nan"},
      {"pimbletot", "--size", "600"},      {"pimbletot", "--size", "0x1000"}, {"pimbletot", "--size", "600x-1"},
      {"pimbletot", "--size", "9000x100"}, {"pimbletot", "--size", "600x1000x2"}, {"pimbletot", "--size", "x"},
  };
  for (const auto& argv : cases) {
    std::string error;
    // The last argument is the offending one in each case, so it serves as the label.
    EXPECT_FALSE(parseCommandLine(int(argv.size()), argv.data(), error)) << argv.back();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

// The usage the program prints and the README's synopses name the same flags, and the program
// takes every one of them.
TEST(CommandLine, UsageReadmeAndParserAgree) {
  // Collects every `--name` in a text. A name runs on through lower-case letters and dashes, so it
  // ends at a space or bracket, and two dashes with no name after them are skipped.
  auto flagsIn = [](const std::string& text) {
    std::set<std::string> flags;
    auto flagChar = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
      size_t end = at + 2;
      while (end < text.size() && flagChar(text[end])) ++end;
      if (end > at + 2) flags.insert(text.substr(at, end - at));
      // The loop looks again from `at + 2`, so stepping back by 2 makes it continue exactly at
      // `end`. For `--size` at 10, `end` is 16, `at` becomes 14 and the search goes on from 16.
      at = end - 2;
    }
    return flags;
  };
  std::ifstream in(PIMBLE_GAME_DATA_DIR "/../README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  // The synopses: the indented lines that start with the program's name and their continuations.
  std::string synopses, line;
  bool inSynopsis = false;
  while (std::getline(readme, line)) {
    // `rfind` with position 0 can match at the start alone, so it tests for a prefix without
    // searching the rest of the line.
    const bool starts = line.rfind("    build/release/pimbletot", 0) == 0 || line.rfind("    pimbletot", 0) == 0;
    // A deeply indented line counts just when it follows a synopsis line, so other indented text
    // in the README is left out. The first line that fits neither form ends the synopsis.
    inSynopsis = starts || (inSynopsis && line.rfind("              ", 0) == 0);
    if (inSynopsis) synopses += line + "\n";
  }
  const std::set<std::string> usage = flagsIn(usageText());
  EXPECT_EQ(flagsIn(synopses), usage) << synopses;
  for (const std::string& flag : usage) {
    // The "1" is there for flags that take a value. It may be wrong for some of them or be left
    // over after others, and that error is accepted.
    const char* argv[] = {"pimbletot", flag.c_str(), "1"};
    std::string error;
    parseCommandLine(3, argv, error);
    // What must not appear is the complaint that the flag itself is unknown, so the search
    // includes its name.
    EXPECT_EQ(error.find("unknown argument \"" + flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace pimble
