#pragma once
// `pimbletot --headless`: the game with no window and no sound device, frame by frame at a
// fixed frame time, driven by an input script, reporting a JSON dump at the end.
#include <iosfwd>

#include "app/runner/command_line.h"

namespace pimble {

// Returns the process exit status: 0; 2 for a bad input file, a data folder with no project or a
// first scene that cannot be loaded; 1 when the screenshot or the dump cannot be written. Every
// failure writes one line to `err`.
int runHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

// `pimbletot --check-data`: every scene and template validated; 1 when anything is wrong.
int runDataCheck(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace pimble
