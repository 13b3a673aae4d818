#pragma once
// Decimal numbers read exactly as std::from_chars reads them (no leading blanks, no '+', no
// hexadecimal; "inf" and "nan" read too, out-of-range values leave the target alone), also where
// the standard library has no floating-point from_chars (the browser build's).
#include <charconv>

namespace pimble {

std::from_chars_result readDecimal(const char* first, const char* last, double& out);
std::from_chars_result readDecimal(const char* first, const char* last, float& out);

// The same without std::from_chars: the longest prefix that from_chars would take, read by the
// C library in the "C" locale, which this program never changes. readDecimal uses it where it
// must; it is here on its own so that it can be checked against from_chars.
std::from_chars_result readDecimalPortable(const char* first, const char* last, double& out);
std::from_chars_result readDecimalPortable(const char* first, const char* last, float& out);

}  // namespace pimble
