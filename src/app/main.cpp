// pimbletot: the game. With --headless it runs without a window (see README.md).
#include <iostream>

#include "app/runner/command_line.h"
#include "app/runner/headless_runner.h"

int main(int argc, char** argv) {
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
  if (!options->headless) {
    std::cerr << "pimbletot: this build has no window yet; running headless.\n";
  }
  return pimble::runHeadless(*options, std::cout, std::cerr);
}
