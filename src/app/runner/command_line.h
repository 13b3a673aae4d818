#pragma once
// The command line of the game, parsed into settings; errors come back as one line.
#include <optional>
#include <string>

#include "engine/gate/parental_gate.h"

namespace pimble {

// The largest screen side --size takes.
constexpr int kMaxScreenSide = 8192;

struct RunOptions {
  bool headless = false;
  bool checkData = false;
  bool help = false;
  std::string dataDir;
  std::string scene;
  std::string prefsFile;
  unsigned long long seed = 0;
  int fps = 60;
  double seconds = -1;  // < 0: until quit
  std::string inputFile;
  bool offline = false;
  double adsDelay = -1;  // < 0: full-screen ads never load
  std::string dumpFile;
  bool summary = false;  // a few lines on where the game ended up, in place of the dump
  // The screen in pixels (--size WxH); 0 × 0: the project's screen headless, the display's in
  // the window.
  int width = 0, height = 0;
  std::string screenshotFile;
  std::string server;  // development server for the maker's texts and pictures
  std::string picturesDir;  // headless: photos are written here (else only recorded)
  // Who answers the grown-up gate in a headless run: refuse (nothing opens unless asked), pass,
  // or the input script's own presses (ask). The window always leaves it to the person.
  GateAnswer gate = GateAnswer::Refuse;
};

// Parses argv; on a bad argument returns nullopt and sets `error` to one line.
std::optional<RunOptions> parseCommandLine(int argc, const char* const* argv, std::string& error);
const char* usageText();

}  // namespace pimble
