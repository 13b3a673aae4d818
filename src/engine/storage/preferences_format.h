#pragma once
// The text form of the preference file:
//
//   pimbletot-prefs 1
//   42 "music volume"
//   -7 "line\nbreak \"quoted\" caf\xe9 or café"
//   end
//
// One entry per line: a decimal int32, one space, then the key in double quotes. Inside the
// quotes \" \\ \n \r \t and \xHH stand for bytes; well-formed UTF-8 is written as it is, every
// other control or stray byte as \xHH, so any byte string round-trips. The closing "end" line
// tells a complete file from one cut short at a line boundary. Lines may also end with CR LF.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pimble {

using PreferenceMap = std::map<std::string, int32_t>;

std::string formatPreferences(const PreferenceMap& values);

struct ParsedPreferences {
  PreferenceMap values;               // every entry that could be read; a later duplicate wins
  std::vector<std::string> problems;  // empty only when every line read cleanly
};

// Never throws; anything unreadable is skipped and described in problems.
ParsedPreferences parsePreferences(std::string_view text);

}  // namespace pimble
