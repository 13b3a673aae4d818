/*
 * Turns the program's arguments into a RunOptions in one pass from left to right, checking each
 * value on the spot. The first bad argument ends the pass: the caller gets nullopt and one line in
 * `error`, and nothing of the options read so far. The helpers at the top accept a number only
 * when all of its text fits, so "60fps" is refused for --fps instead of being read as 60. An
 * option given twice keeps its last value.
 */
#include "app/runner/command_line.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/core/decimal_text.h"

namespace pimble {
namespace {

// The headless runner multiplies the seconds by --fps and rounds to a long long: at 1000 frames a
// second this limit gives 1e12 frames, far inside its range.
constexpr double kMaxSeconds = 1e9;  // keeps the frame count a whole number

// For whole numbers std::from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail,
// as does a minus sign for the unsigned seed.
template <class T>
bool number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>)
    r = readDecimal(s.data(), end, out);
  else
    r = std::from_chars(s.data(), end, out);
  if (r.ec != std::errc() || r.ptr != end) return false;
  // NaN has to stop here: it is neither below 0 nor above a limit, so the range checks of
  // --seconds and --ads would let it through.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);  // "nan" and "inf" parse too
  return true;
}

// "WxH", each side a whole number from 1 to kMaxScreenSide.
bool screenSize(const std::string& s, int& width, int& height) {
  const size_t x = s.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  // Splitting at the first x turns "600x10x2" into "600" and "10x2", and the second fails; an
  // empty side, as in "600x", fails too.
  if (!number(s.substr(0, x), w) || !number(s.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide) return false;
  // Written only now, so a refused size leaves the caller's width and height alone.
  width = w, height = h;
  return true;
}

}  // namespace

const char* usageText() {
  return "usage: pimbletot [--data DIR] [--scene NAME] [--prefs FILE] [--seed N] [--seconds S]\n"
         "                 [--network online|offline] [--server URL] [--size WxH]\n"
         "       pimbletot --headless [--data DIR] [--scene NAME] [--prefs FILE] [--seed N] [--fps N]\n"
         "                 [--seconds S] [--input FILE] [--network online|offline] [--ads never|SECONDS]\n"
         "                 [--dump FILE|-] [--summary] [--screenshot FILE] [--size WxH] [--pictures DIR]\n"
         "                 [--gate refuse|pass|ask] [--server URL]\n"
         "       pimbletot --check-data [--data DIR]\n"
         "       pimbletot --help\n";
}

std::optional<RunOptions> parseCommandLine(int argc, const char* const* argv, std::string& error) {
  RunOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so "--data --headless"
    // names a folder called --headless.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--check-data") {
      o.checkData = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later in the line still ends in an error
      // instead of the help.
      o.help = true;
    } else if (a == "--data") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--prefs") {
      if (!value(o.prefsFile)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(o.dumpFile)) return std::nullopt;
    } else if (a == "--summary") {
      o.summary = true;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!screenSize(v, o.width, o.height))
        return error = "--size needs WxH in whole pixels, each from 1 to " + std::to_string(kMaxScreenSide) + ", not \"" +
                       v + "\"",
               std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return std::nullopt;
    } else if (a == "--pictures") {
      if (!value(o.picturesDir)) return std::nullopt;
    } else if (a == "--server") {
      if (!value(o.server)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The comma sets `error` first and then makes nullopt the value returned; the other checks
      // use the same form.
      if (!number(v, o.seed)) return error = "--seed needs a whole number, not \"" + v + "\"", std::nullopt;
    } else if (a == "--fps") {
      if (!value(v)) return std::nullopt;
      if (!number(v, o.fps) || o.fps < 1 || o.fps > 1000)
        return error = "--fps needs a whole number from 1 to 1000, not \"" + v + "\"", std::nullopt;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!number(v, o.seconds) || o.seconds < 0 || o.seconds > kMaxSeconds)
        return error = "--seconds needs a number of seconds from 0 to 1e9, not \"" + v + "\"", std::nullopt;
    } else if (a == "--network") {
      if (!value(v)) return std::nullopt;
      if (v != "online" && v != "offline") return error = "--network is online or offline", std::nullopt;
      o.offline = v == "offline";
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      if (v == "never") {
        // Only "never" gives -1, since a typed negative number is refused below; the headless
        // runner passes no delay to its scripted ads when this is negative.
        o.adsDelay = -1;
      } else if (!number(v, o.adsDelay) || o.adsDelay < 0) {
        return error = "--ads is never or a number of seconds, not \"" + v + "\"", std::nullopt;
      }
    } else if (a == "--gate") {
      if (!value(v)) return std::nullopt;
      if (v == "refuse") {
        o.gate = GateAnswer::Refuse;
      } else if (v == "pass") {
        o.gate = GateAnswer::Pass;
      } else if (v == "ask") {
        o.gate = GateAnswer::Person;
      } else {
        return error = "--gate is refuse, pass or ask, not \"" + v + "\"", std::nullopt;
      }
    } else {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace pimble
