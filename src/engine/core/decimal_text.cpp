/*
 * Finds the longest prefix that reads as a decimal number, then hands a copy of just that prefix
 * to the C library for conversion. Because the scan decides which characters count, the wider
 * grammar of strtod, such as leading blanks, '+' and hexadecimal, never comes into play. Returned
 * pointers refer to the caller's text, not to the copy. readDecimal goes straight to
 * std::from_chars where the library announces floating-point support, and takes this route
 * elsewhere.
 */
#include "engine/core/decimal_text.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace pimble {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether [p, last) starts with `word`, ignoring case.
bool startsWith(const char* p, const char* last, const char* word) {
  // Only the text is folded to lower case, so `word` must already be lower case.
  for (; *word; ++p, ++word)
    if (p == last || lower(*p) != *word) return false;
  return true;
}

// The end of the longest prefix of [first, last) in from_chars's general format; `first`
// itself when there is none.
const char* decimalEnd(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  // The longer word is tried first, since "inf" would also match "infinity" and leave "inity"
  // unread.
  if (startsWith(p, last, "infinity")) return p + 8;
  if (startsWith(p, last, "inf")) return p + 3;
  if (startsWith(p, last, "nan")) {
    p += 3;
    // "nan(chars)" takes the parentheses only when they close over letters, digits and '_'.
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (isDigit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
      if (q != last && *q == ')') return q + 1;
    }
    return p;
  }
  const char* digitsStart = p;
  while (p != last && isDigit(*p)) ++p;
  bool digits = p != digitsStart;
  if (p != last && *p == '.') {
    const char* fraction = ++p;
    while (p != last && isDigit(*p)) ++p;
    // Digits on one side of the point are enough: "5." and ".5" count, "." alone does not.
    digits = digits || p != fraction;
  }
  if (!digits) return first;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    const char* exponent = q;
    while (q != last && isDigit(*q)) ++q;
    // In "2e+" no digit follows the sign, so p stays at the 'e' and only "2" is read.
    if (q != exponent) p = q;  // an exponent without digits is not part of the number
  }
  return p;
}

template <class T>
std::from_chars_result portable(const char* first, const char* last, T& out) {
  const char* end = decimalEnd(first, last);
  if (end == first) return {first, std::errc::invalid_argument};
  const std::string text(first, end);  // the C library wants a terminated string
  // The C library sets errno on a range error but does not clear it on success, so an old ERANGE
  // would spoil a good number.
  errno = 0;
  char* stop = nullptr;
  T value;
  // A float is converted directly, because going through double could round twice.
  if constexpr (sizeof(T) == sizeof(float))
    value = std::strtof(text.c_str(), &stop);
  else
    value = std::strtod(text.c_str(), &stop);
  if (stop != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
  // For "1e999" the end still moves past the number, while `out` keeps its old value.
  if (errno == ERANGE) return {end, std::errc::result_out_of_range};
  out = value;
  return {end, std::errc()};
}

}  // namespace

std::from_chars_result readDecimalPortable(const char* first, const char* last, double& out) {
  return portable(first, last, out);
}
std::from_chars_result readDecimalPortable(const char* first, const char* last, float& out) {
  return portable(first, last, out);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::from_chars_result readDecimal(const char* first, const char* last, double& out) {
  return std::from_chars(first, last, out);
}
std::from_chars_result readDecimal(const char* first, const char* last, float& out) {
  return std::from_chars(first, last, out);
}
#else
std::from_chars_result readDecimal(const char* first, const char* last, double& out) {
  return portable(first, last, out);
}
std::from_chars_result readDecimal(const char* first, const char* last, float& out) {
  return portable(first, last, out);
}
#endif

}  // namespace pimble
