/*
 * Turns JSON lists and colour values into floats and words the errors for values of the wrong
 * kind; an empty string means the read succeeded.
 */
#include "engine/scene/field_traits.h"

namespace pimble {

// Integers are tested before numbers, because is_number is true for them as well.
std::string jsonTypeName(const nlohmann::json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  if (j.is_number_integer()) return "an integer";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "text";
  if (j.is_array()) return "a list";
  return "an object";
}

// Slots past the end of a shorter list keep what the caller put there. With n 3 and minimum 2, the
// message asks for "2 or 3 numbers".
std::string readVec(const nlohmann::json& j, float* out, int n, int minimum) {
  if (!j.is_array() || int(j.size()) < minimum || int(j.size()) > n)
    return "expected a list of " + std::to_string(minimum == n ? n : minimum) +
           (minimum == n ? "" : " or " + std::to_string(n)) + " numbers, got " + jsonTypeName(j);
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return "expected numbers in the list, got " + jsonTypeName(j[i]);
    out[i] = j[i].get<float>();
  }
  return {};
}

std::string FieldTraits<Color>::read(Color& v, const nlohmann::json& j, DataContext&) {
  // A colour is [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    unsigned parts[4] = {0, 0, 0, 255};
    // "#FF8000" gives i = 0, 2, 4 and the parts 255, 128, 0; alpha keeps its 255. Nine characters
    // add i = 6, which fills alpha.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      const std::string byte = s.substr(i + 1, 2);
      // Checked first because stoul throws on text without digits and accepts signs and spaces.
      if (byte.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return "bad hex digits in colour";
      parts[i / 2] = static_cast<unsigned>(std::stoul(byte, nullptr, 16));
    }
    v = {parts[0] / 255.f, parts[1] / 255.f, parts[2] / 255.f, parts[3] / 255.f};
    return {};
  }
  float c[4] = {1, 1, 1, 1};
  auto e = readVec(j, c, 4, 3);
  if (!e.empty()) return e;
  v = {c[0], c[1], c[2], c[3]};
  return {};
}

}  // namespace pimble
