/*
 * Turns the preference map into its text form and back. Writing goes entry by entry between a
 * header and an end line, quoting each key; reading walks the lines, hands each candidate to the
 * entry parser and collects the values along with a list of problems. A bad line costs only
 * itself. The quoting and unquoting functions mirror each other, so a change to one escape has to
 * be made in both. FilePreferences takes any reported problem as a reason to set the file aside
 * and save afresh.
 */
#include "engine/storage/preferences_format.h"

#include <charconv>
#include <optional>

#include "engine/core/utf8_text.h"

namespace pimble {
namespace {

constexpr std::string_view kHeader = "pimbletot-prefs 1";
constexpr std::string_view kTrailer = "end";
// A foreign or binary file can hold thousands of bad lines; the log needs only the first few.
constexpr int kMaxLineProblems = 8;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Walks the key by whole UTF-8 sequences where they are well formed and by single bytes elsewhere.
// Line breaks in a key are escaped, which is what lets the reader split the file at '\n' before
// looking at quotes.
void appendQuotedKey(std::string& out, std::string_view key) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < key.size();) {
    const unsigned char c = static_cast<unsigned char>(key[i]);
    if (c >= 0x80) {
      // A length of 0 means no well-formed sequence starts here, so the byte falls through to the
      // \xHH case and the walk moves on by one: a lone 0xE9 becomes \xe9.
      if (size_t n = utf8SequenceLength(key, i)) {
        out.append(key.substr(i, n));
        i += n;
        continue;
      }
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (isControl(c) || c >= 0x80) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Reads a quoted key that must fill the rest of the line.
std::optional<std::string> unquoteKey(std::string_view s) {
  if (s.size() < 2 || s.front() != '"') return std::nullopt;
  std::string key;
  size_t i = 1;
  // Stops at the first unescaped quote; an escaped one is consumed together with its backslash and
  // never reaches this test.
  while (i < s.size() && s[i] != '"') {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\\') {
      if (i + 1 >= s.size()) return std::nullopt;
      const char escaped = s[i + 1];
      i += 2;
      switch (escaped) {
        case '"': key += '"'; break;
        case '\\': key += '\\'; break;
        case 'n': key += '\n'; break;
        case 'r': key += '\r'; break;
        case 't': key += '\t'; break;
        case 'x': {
          // i already stands on the first hex digit, so both digits must lie within s. For the
          // four characters "\x4 i is 3, and 3 + 2 > 4 refuses the key.
          if (i + 2 > s.size()) return std::nullopt;
          auto high = hexDigit(s[i]), low = hexDigit(s[i + 1]);
          if (!high || !low) return std::nullopt;
          key += static_cast<char>(*high * 16 + *low);
          i += 2;
          break;
        }
        default: return std::nullopt;
      }
    } else if (c >= 0x80) {
      const size_t n = utf8SequenceLength(s, i);
      // Raw bytes that are not UTF-8 are refused, since the writer would have put them down as
      // \xHH.
      if (n == 0) return std::nullopt;
      key.append(s.substr(i, n));
      i += n;
    } else if (isControl(c)) {
      return std::nullopt;
    } else {
      key += static_cast<char>(c);
      ++i;
    }
  }
  if (i + 1 != s.size()) return std::nullopt;  // unterminated, or something after the quote
  return key;
}

struct Entry {
  std::string key;
  int32_t value;
};

std::optional<Entry> parseEntry(std::string_view line) {
  int32_t value = 0;
  const char* end = line.data() + line.size();
  // from_chars takes no '+' and no leading blanks, and reports int32 overflow as an error.
  auto [afterNumber, error] = std::from_chars(line.data(), end, value);
  // The end test comes before the dereference: a line holding just a number leaves afterNumber one
  // past its last character.
  if (error != std::errc() || afterNumber == end || *afterNumber != ' ') return std::nullopt;
  auto key = unquoteKey(std::string_view(afterNumber + 1, size_t(end - afterNumber - 1)));
  if (!key) return std::nullopt;
  return Entry{std::move(*key), value};
}

}  // namespace

std::string formatPreferences(const PreferenceMap& values) {
  std::string out;
  out.append(kHeader).append("\n");
  for (const auto& [key, value] : values) {
    out += std::to_string(value);
    out += ' ';
    appendQuotedKey(out, key);
    out += '\n';
  }
  out.append(kTrailer).append("\n");
  return out;
}

ParsedPreferences parsePreferences(std::string_view text) {
  ParsedPreferences parsed;
  auto& problems = parsed.problems;
  if (text.empty()) {
    problems.push_back("the file is empty");
    return parsed;
  }
  const bool endsWithNewline = text.back() == '\n';
  // Without this the final line break would yield an extra empty line, reported as unreadable.
  if (endsWithNewline) text.remove_suffix(1);

  int lineNumber = 0;
  int lineProblems = 0;
  // Keeps counting past the limit but stores only the first few: 11 bad lines give 8 messages and
  // a closing "and 3 more line problems".
  auto reportLine = [&](std::string what) {
    if (++lineProblems <= kMaxLineProblems) {
      problems.push_back("line " + std::to_string(lineNumber) + ": " + std::move(what));
    }
  };
  bool trailerSeen = false;
  bool linesAfterTrailer = false;
  size_t start = 0;
  // Uses <= so that an empty last line is still visited; once stop is text.size(), start becomes
  // one more and the loop ends.
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    std::string_view line = text.substr(start, stop - start);
    start = stop + 1;
    // A file saved on Windows ends its lines with CR LF; a CR is never part of an entry.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;

    if (lineNumber == 1) {
      if (line == kHeader) continue;
      // No continue here: a file that lost its header may begin with a good entry, which is still
      // kept. If it is not an entry either, the check for lineNumber > 1 below avoids a second
      // report.
      reportLine("not a pimbletot-prefs 1 header");
    }
    // Set before the trailer test, so a second end line counts as a line after the end too.
    // Entries found there are still read.
    if (trailerSeen) linesAfterTrailer = true;
    if (line == kTrailer) {
      trailerSeen = true;
      continue;
    }
    if (auto entry = parseEntry(line)) {
      if (parsed.values.count(entry->key)) reportLine("key written twice, kept this one");
      parsed.values[std::move(entry->key)] = entry->value;
    } else if (lineNumber > 1) {
      reportLine("unreadable, skipped");
    }
  }
  if (lineProblems > kMaxLineProblems) {
    problems.push_back("and " + std::to_string(lineProblems - kMaxLineProblems) +
                       " more line problems");
  }
  if (!trailerSeen) problems.push_back("no end line: the file was cut short");
  if (linesAfterTrailer) problems.push_back("lines after the end line");
  if (!endsWithNewline) problems.push_back("the last line has no line break");
  return parsed;
}

}  // namespace pimble
