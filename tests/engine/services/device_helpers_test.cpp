// Random numbers, the local date and time by pattern, and which addresses may be opened.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/services/device_services.h"
#include "engine/core/random.h"
#include "support/test_engine.h"

namespace pimble {
namespace {

TEST(Random, SameSeedSameSequenceAndBoundsHold) {
  Random a(42), b(42), c(43);
  bool differs = false;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.range(2, 6);
    EXPECT_EQ(x, b.range(2, 6));
    // The comparison calls c.range() on every turn, even once differs is true, so all three
    // generators have made the same number of draws.
    differs |= x != c.range(2, 6);
    ASSERT_GE(x, 2);
    ASSERT_LT(x, 6) << "the upper bound is excluded";
    seen.insert(x);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(a.range(5, 1), 5);
  // The span from INT32_MIN to INT32_MAX is 4294967295, more than a signed 32-bit subtraction can
  // hold.
  EXPECT_GE(a.range(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(Clock, FormatsByThePhotoPatternAndOthers) {
  std::tm t{};
  // A std::tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 2;
  t.tm_hour = 15;
  t.tm_min = 4;
  t.tm_sec = 9;
  const std::pair<const char*, const char*> cases[] = {
      {"hhmmssMMddyyyy", "03040912022026"},
      {"HH:mm:ss", "15:04:09"},
      {"yyyy-MM-dd tt", "2026-12-02 PM"},
      {"plain", "plain"},
  };
  // The photo pattern: hour 03 (12-hour clock), minute 04, second 09, month 12, day 02, year 2026.
  for (const auto& [pattern, want] : cases) EXPECT_EQ(formatDateTime(t, pattern), want) << pattern;
  t.tm_hour = 0;
  EXPECT_EQ(formatDateTime(t, "hh"), "12") << "midnight is 12 on a 12-hour clock";
  FixedClock fixed(t);
  EXPECT_EQ(formatDateTime(fixed.localNow(), "dd"), "02");
}

TEST(Addresses, OnlyStoreAndWebPagesOpen) {
  const std::pair<const char*, bool> cases[] = {
      {"market://details?id=com.example.game", true},
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"-https://example.com", false},
      {"", false},
      {"intent://x#Intent;end", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(isOpenableUrl(url), ok) << url;
}

TEST(Addresses, TheEngineOpensOnlyWhatPassesAndRecordsIt) {
  EngineServices s;
  auto device = std::make_unique<RecordingDevice>();
  // The pointer is taken before ownership moves into the services, since device is null after the
  // move. It can be used as long as the engine t lives.
  RecordingDevice* seen = device.get();
  s.device = std::move(device);
  testing::TestEngine t(std::move(s));
  t->openUrl("market://details?id=com.example.game");
  // A refused address must reach neither the device nor the journal, so both lists below hold one
  // entry.
  t->openUrl("file:///etc/passwd");
  EXPECT_EQ(seen->opened, (std::vector<std::string>{"market://details?id=com.example.game"}));
  ASSERT_EQ(t->journal().urls.size(), 1u);
  EXPECT_EQ(t->journal().urls[0].text, "market://details?id=com.example.game");
}

}  // namespace
}  // namespace pimble
