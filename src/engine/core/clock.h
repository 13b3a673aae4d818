#pragma once
// Local date and time, injectable so photos and tests get a known moment.
#include <ctime>
#include <string>

namespace pimble {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::tm localNow() const = 0;
};

class SystemClock : public Clock {
 public:
  std::tm localNow() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(std::tm moment) : moment_(moment) {}
  std::tm localNow() const override { return moment_; }

 private:
  std::tm moment_;
};

// Formats by a pattern of the game's vocabulary: "yyyy" year, "MM" month, "dd" day, "HH" hour
// 0-23, "hh" hour 1-12, "mm" minute, "ss" second; "tt" AM/PM; anything else is copied.
std::string formatDateTime(const std::tm& moment, const std::string& pattern);

}  // namespace pimble
