// pimbletot: the game. In a window when there is a display; with --headless (or without a
// display) it runs without one (see README.md).
#include <iostream>

#include "app/runner/command_line.h"
#include "app/runner/game_setup.h"
#include "app/runner/headless_runner.h"

#if PIMBLE_WINDOW
#include <SDL_main.h>  // on Android, SDL's activity starts the program through this main

#include "app/frontend/game_window.h"
#endif

int main(int argc, char* argv[]) {
  std::string error;
  auto options = pimble::parseCommandLine(argc, argv, error);
  if (!options) {
    std::cerr << "pimbletot: " << error << "\n" << pimble::usageText();
    return 2;
  }
  if (options->help) {
    std::cout << pimble::usageText();
    return 0;
  }
  if (options->checkData) return pimble::runDataCheck(*options, std::cout, std::cerr);
  // An input script, a dump or a screenshot ask for the deterministic headless run.
  const bool headless = options->headless || !options->inputFile.empty() || !options->dumpFile.empty() ||
                        !options->screenshotFile.empty();
#if PIMBLE_WINDOW
  if (!headless) {
    std::string dataError;
    pimble::readProjectSettings(pimble::resolveDataDir(*options), dataError);
    if (!dataError.empty()) {
      std::cerr << "pimbletot: " << dataError << "\n";
      return 2;
    }
    if (std::optional<int> status = pimble::runWindowed(*options, std::cout, std::cerr)) return *status;
    std::cerr << "pimbletot: running headless instead.\n";
  }
#else
  if (!headless) std::cerr << "pimbletot: this build has no window; running headless.\n";
#endif
  return pimble::runHeadless(*options, std::cout, std::cerr);
}
