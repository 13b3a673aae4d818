// Outside text on its way to JSON and to a terminal: lengths in characters, invalid bytes
// replaced, control characters never passed through.
#include <gtest/gtest.h>

#include "engine/core/utf8_text.h"

namespace pimble {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8Text, LengthCountsCharactersNotBytes) {
  const std::pair<std::string, size_t> cases[] = {
      {"", 0}, {"abc", 3}, {"caf\xC3\xA9", 4}, {"\xE2\x82\xAC\xF0\x9F\x98\x80", 2}, {"a\xE9z", 3}, {"\xF0\x9F", 2},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(utf8Length(text), want) << text;
}

TEST(Utf8Text, InvalidSequencesBecomeReplacementCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"caf\xC3\xA9", "caf\xC3\xA9"},                    // well formed stays
      {"caf\xE9", "caf" + kReplacement},                 // Latin-1
      {"\xC0\xAF", kReplacement + kReplacement},         // overlong
      {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // surrogate
      {"\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},  // past U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL is valid UTF-8
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(validUtf8(text), want);
}

TEST(Utf8Text, PrintableLineEscapesControls) {
  const std::pair<std::string, std::string> cases[] = {
      {"policy on|off", "policy on|off"},
      {"\x1B[2Jcleared", "\\x1B[2Jcleared"},
      {"two\nlines\r", "two\\x0Alines\\x0D"},
      {std::string("nul\0", 4), "nul\\x00"},
      {"tab\tkept \x7F", "tab\tkept \\x7F"},
      {"c1 \xC2\x9B" "31m", "c1 \\u009B31m"},
      {"raw \x9B", "raw " + kReplacement},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(printableLine(text), want);
}

}  // namespace
}  // namespace pimble
