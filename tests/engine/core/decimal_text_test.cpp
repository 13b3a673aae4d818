// The portable decimal reader takes exactly what std::from_chars takes, stops where it stops
// and gives the same value, so the browser build reads numbers as the desktop does.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/decimal_text.h"

namespace pimble {
namespace {

template <class T>
void expectSameAsFromChars(const std::string& text) {
  SCOPED_TRACE(text);
  const char* first = text.data();
  const char* last = first + text.size();
  T expected = T(-7), got = T(-7);  // a marker: a failed read leaves it alone
  const std::from_chars_result want = std::from_chars(first, last, expected);
  const std::from_chars_result have = readDecimalPortable(first, last, got);
  EXPECT_EQ(have.ec, want.ec);
  EXPECT_EQ(have.ptr - first, want.ptr - first);
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(got));
  else
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " vs " << expected;
}

TEST(DecimalText, ReadsWhatFromCharsReadsAndStopsWhereItStops) {
  const char* cases[] = {
      "0", "-0", "12", "3.25", "-3.25", ".5", "5.", ".", "-", "", "+1", " 1", "1 ", "1e3", "1E-3", "1e", "1e+",
      "2.5e+2x", "0x10", "-0x1p3", "inf", "-INF", "Infinity", "infin", "nan", "NaN(abc_1)", "nan(", "nan(a b)",
      "1e400", "-1e400", "1e-400", "0.1", "600px", "10mm", "1,2", "0.30000000000000004", "123456789012345678901234567890",
      "e5", "--1", "1..2", "7e0012",
  };
  for (const char* c : cases) {
    expectSameAsFromChars<double>(c);
    expectSameAsFromChars<float>(c);
  }
}

TEST(DecimalText, ReadsInsideALongerBufferWithoutLookingPastItsEnd) {
  const std::string text = "2.5e7";  // only "2.5e" is handed over: the exponent is not taken
  double value = 0;
  const std::from_chars_result r = readDecimalPortable(text.data(), text.data() + 4, value);
  EXPECT_EQ(r.ec, std::errc());
  EXPECT_EQ(r.ptr, text.data() + 3);
  EXPECT_EQ(value, 2.5);
}

}  // namespace
}  // namespace pimble
