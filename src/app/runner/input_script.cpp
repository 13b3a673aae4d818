/*
 * Reads a text script into a list of input events sorted by time. Each line loses its comment, is
 * split into words, and is checked by its verb for word count and number range before an event is
 * stored. The first bad line ends the parse with an error and no events, while a script with no
 * event lines gives an empty list. Call arguments get their type from parseArgument, by how they
 * are spelled.
 */
#include "app/runner/input_script.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <sstream>

#include "engine/core/decimal_text.h"

namespace pimble {
namespace {

// The whole word has to be used up, so "1.5x" is not a number even though it starts with one.
bool isNumber(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto r = readDecimal(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Every number of a script ends up in a 32-bit float somewhere (positions, radii, arguments),
// so one that a float cannot hold is refused rather than turned into infinity.
bool toDouble(const std::string& s, double& out) {
  return isNumber(s, out) && std::isfinite(out) && std::fabs(out) <= FLT_MAX;
}

// Points, radii and durations are turned into screen pixels and frame counts: a magnitude past
// this many world units (or seconds) would overflow there, and lies far off any screen anyway.
constexpr double kMaxMagnitude = 1e6;

bool toPlace(const std::string& s, double& out) { return toDouble(s, out) && std::fabs(out) <= kMaxMagnitude; }

}  // namespace

// Tries the narrowest type first, so the order matters: "3" becomes an integer, "3.0" a float and
// "true" a bool. Digits too large for an int, such as 99999999999, fall through to float. Quotes
// force text: "3" written with its quotes arrives as the text 3.
Arg parseArgument(const std::string& word) {
  if (word == "true") return true;
  if (word == "false") return false;
  int i = 0;
  const char* end = word.data() + word.size();
  if (auto r = std::from_chars(word.data(), end, i); r.ec == std::errc() && r.ptr == end) return i;
  double d = 0;
  if (toDouble(word, d)) return static_cast<float>(d);
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
  return word;
}

std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, const std::string& file,
                                                        std::string& error) {
  std::vector<InputEvent> events;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so error messages give the line as an
    // editor shows it.
    ++number;
    // Cuts at the first '#' even between quotes, so a call argument cannot contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    // Splits at whitespace without regard to quotes, so a quoted argument has to be a single word.
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& what) {
      error = file + ":" + std::to_string(number) + ": " + what;
      return std::nullopt;
    };
    InputEvent e;
    e.line = number;
    if (w.size() < 3 || w[0] != "at") return fail("expected \"at TIME EVENT ...\"");
    if (!toDouble(w[1], e.at) || e.at < 0) return fail("bad time \"" + w[1] + "\"");
    const std::string& verb = w[2];
    std::vector<double> n;
    // Demands exactly this many words after the verb, so extra words are refused too. The vector n
    // is filled only once the count is right.
    auto numbers = [&](size_t count) {
      if (w.size() != 3 + count) return false;
      n.resize(count);
      for (size_t i = 0; i < count; ++i)
        if (!toPlace(w[3 + i], n[i])) return false;
      return true;
    };
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      if (!numbers(2)) return fail(verb + " needs X Y");
      e.kind = verb == "down"   ? InputEvent::Kind::Down
               : verb == "move" ? InputEvent::Kind::Move
               : verb == "up"   ? InputEvent::Kind::Up
                                : InputEvent::Kind::Tap;
      e.from = {float(n[0]), float(n[1])};
    } else if (verb == "drag") {
      // The order of the tests matters: n[4] exists only after numbers(5) has succeeded.
      if (!numbers(5) || n[4] < 0) return fail("drag needs X1 Y1 X2 Y2 DURATION");
      e.kind = InputEvent::Kind::Drag;
      e.from = {float(n[0]), float(n[1])};
      e.to = {float(n[2]), float(n[3])};
      e.duration = n[4];
    } else if (verb == "rub") {
      if (!numbers(4) || n[2] < 0 || n[3] < 0) return fail("rub needs X Y RADIUS DURATION");
      e.kind = InputEvent::Kind::Rub;
      e.from = {float(n[0]), float(n[1])};
      e.radius = float(n[2]);
      e.duration = n[3];
    } else if (verb == "back") {
      if (w.size() != 3) return fail("back takes nothing more");
      e.kind = InputEvent::Kind::Back;
    } else if (verb == "call") {
      if (w.size() < 5 || w.size() > 6) return fail("call needs OBJECT METHOD [ARG]");
      e.kind = InputEvent::Kind::Call;
      e.object = w[3];
      e.method = w[4];
      if (w.size() == 6) {
        double d = 0;
        // Caught here because parseArgument would take a number too large for a float as plain
        // text and send it on without complaint.
        if (isNumber(w[5], d) && !toDouble(w[5], d))
          return fail("call argument \"" + w[5] + "\" is not a number a 32-bit float holds");
        e.arg = parseArgument(w[5]);
      }
    } else {
      return fail("unknown event \"" + verb + "\"");
    }
    events.push_back(std::move(e));
  }
  // InputPlayer walks the list with one rising index and stops at the first event not yet due, so
  // an unsorted event would hold back those behind it.
  std::stable_sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
  return events;
}

}  // namespace pimble
