#pragma once
// The headless runner's input file: one event a line, '#' starts a comment, times in seconds
// from the start, coordinates in world units.
//   at T down X Y | at T move X Y | at T up X Y | at T tap X Y
//   at T drag X1 Y1 X2 Y2 DURATION | at T rub X Y RADIUS DURATION
//   at T back | at T call OBJECT METHOD [ARG]
// Events run in time order whatever their order in the file (lines of the same time keep
// theirs). Times, points, radii and durations are finite numbers of at most 1e6 in size; a call's
// numeric argument is one a 32-bit float holds.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/math.h"

namespace pimble {

struct InputEvent {
  enum class Kind { Down, Move, Up, Tap, Drag, Rub, Back, Call };
  Kind kind;
  double at = 0;
  Vec2 from, to;        // points; `to` is the drag's end
  float radius = 0;     // rub
  double duration = 0;  // drag, rub
  std::string object, method;
  Arg arg;
  int line = 0;
};

// Parses a whole script; on the first bad line returns nullopt with "FILE:LINE: what".
std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, const std::string& fileName,
                                                        std::string& error);

// A call's argument as written: an integer, a number, true/false, or text (quotes optional).
Arg parseArgument(const std::string& word);

}  // namespace pimble
