#include "policy/policy_fields.h"

#include <charconv>
#include <string_view>

#include "ads/split_text.h"

namespace pimble {

namespace {

// Spaces, tabs and line ends around a text or a number are not part of it: a text saved by an
// editor ends with a line break.
std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

PolicyFields::PolicyFields(const std::string& text) : fields_(splitText(std::string(trimmed(text)), "|")) {}

std::optional<std::string> PolicyFields::value(size_t index) const {
  if (!has(index)) return std::nullopt;
  const std::vector<std::string> parts = splitText(fields_[index], "=");
  if (parts.size() < 2) return std::nullopt;
  return parts[1];
}

std::optional<int> policyInteger(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  const std::string_view number = trimmed(*value);
  if (number.empty()) return std::nullopt;
  const char* begin = number.data();
  const char* end = begin + number.size();
  if (*begin == '+') {  // from_chars takes '-' but not '+'
    ++begin;
    if (begin != end && *begin == '-') return std::nullopt;
  }
  int out = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return out;
}

}  // namespace pimble
