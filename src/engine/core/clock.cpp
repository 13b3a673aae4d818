/*
 * Reads the local time and formats a moment by a pattern. The formatter walks the pattern once,
 * trying the number tokens, then the AM/PM mark, and otherwise copying one character.
 */
#include "engine/core/clock.h"

#include <cstdio>

namespace pimble {

std::tm SystemClock::localNow() const {
  std::time_t now = std::time(nullptr);
  std::tm out{};
  localtime_r(&now, &out);
  return out;
}

std::string formatDateTime(const std::tm& t, const std::string& pattern) {
  struct Token {
    const char* text;
    int value;
    int width;
  };
  // Hours 0 and 12 both leave remainder 0 and show as 12; hour 15 shows as 3.
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  // A tm counts years from 1900 and months from 0, hence the additions.
  const Token tokens[] = {
      {"yyyy", t.tm_year + 1900, 4}, {"MM", t.tm_mon + 1, 2}, {"dd", t.tm_mday, 2}, {"HH", t.tm_hour, 2},
      {"hh", hour12, 2},             {"mm", t.tm_min, 2},     {"ss", t.tm_sec, 2},
  };
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    bool matched = false;
    for (const Token& token : tokens) {
      const std::string_view text(token.text);
      if (pattern.compare(i, text.size(), text) == 0) {
        char buf[16];
        // The width is a minimum filled with zeros, so 7 at width 2 gives "07".
        std::snprintf(buf, sizeof buf, "%0*d", token.width, token.value);
        out += buf;
        i += text.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (pattern.compare(i, 2, "tt") == 0) {
      out += t.tm_hour < 12 ? "AM" : "PM";
      i += 2;
      continue;
    }
    out += pattern[i++];
  }
  return out;
}

}  // namespace pimble
