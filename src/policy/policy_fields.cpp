#include "policy/policy_fields.h"

#include <charconv>

#include "ads/split_text.h"

namespace pimble {

PolicyFields::PolicyFields(const std::string& text) : fields_(splitText(text, "|")) {}

std::optional<std::string> PolicyFields::value(size_t index) const {
  if (!has(index)) return std::nullopt;
  const std::vector<std::string> parts = splitText(fields_[index], "=");
  if (parts.size() < 2) return std::nullopt;
  return parts[1];
}

std::optional<int> policyInteger(const std::optional<std::string>& value) {
  if (!value || value->empty()) return std::nullopt;
  const char* begin = value->data();
  const char* end = begin + value->size();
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
