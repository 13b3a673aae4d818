/*
 * Steps through bytes as UTF-8, one sequence at a time, to count, repair or escape them.
 * utf8SequenceLength judges a single position, walk uses it to cross the whole text, and the other
 * functions differ in what they do with each piece.
 */
#include "engine/core/utf8_text.h"

#include <cstdint>
#include <cstdio>

namespace pimble {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Hands over a whole sequence with true, or a single bad byte with false. Moving one byte after a
// failure keeps the loop advancing and still finds a good character right behind a broken one.
template <class Each>
void walk(std::string_view s, Each each) {
  for (size_t i = 0; i < s.size();) {
    const size_t n = utf8SequenceLength(s, i);
    each(s.substr(i, n ? n : 1), n != 0);
    i += n ? n : 1;
  }
}

}  // namespace

// The lead byte is read before any length check, so i must be below s.size().
size_t utf8SequenceLength(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t lead = b(i);
  if (lead < 0x80) return 1;
  size_t n;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

size_t utf8Length(std::string_view text) {
  size_t count = 0;
  walk(text, [&](std::string_view, bool) { ++count; });
  return count;
}

std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  walk(text, [&](std::string_view piece, bool ok) { out += ok ? piece : kReplacement; });
  return out;
}

std::string printableLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  walk(text, [&](std::string_view piece, bool ok) {
    if (!ok) {
      out += kReplacement;
      return;
    }
    const auto lead = static_cast<uint8_t>(piece[0]);
    char escaped[8];
    if ((lead < 0x20 && lead != '\t') || lead == 0x7F) {
      std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
      out += escaped;
    } else if (lead == 0xC2 && static_cast<uint8_t>(piece[1]) < 0xA0) {  // C1 controls, U+0080..U+009F
      // After a C2 lead the code point equals the second byte: C2 85 is U+0085.
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<uint8_t>(piece[1]));
      out += escaped;
    } else {
      out += piece;
    }
  });
  return out;
}

}  // namespace pimble
