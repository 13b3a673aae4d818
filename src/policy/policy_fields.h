#pragma once
// The field syntax of the policy texts: the text is cut at every "|" into fields (empty ones
// stay in place, so fields are read by position); a field's value is the text between its
// first "=" and the next "=" or the field's end. Keys are never read. White space around the
// whole text and around a number is not part of them; inside values it stays.
#include <optional>
#include <string>
#include <vector>

namespace pimble {

class PolicyFields {
 public:
  explicit PolicyFields(const std::string& text);

  size_t size() const { return fields_.size(); }
  bool has(size_t index) const { return index < fields_.size(); }
  // None when the field is missing or has no "=".
  std::optional<std::string> value(size_t index) const;

 private:
  std::vector<std::string> fields_;
};

// A decimal integer: an optional sign and digits only (white space around them aside), within
// 32 bits. None for anything else.
std::optional<int> policyInteger(const std::optional<std::string>& value);

}  // namespace pimble
