// A writer of random keys killed with SIGKILL at random moments, again and again on one file:
// after every kill the file loads cleanly and holds exactly the values after some prefix of the
// writes, never shorter than the last save the writer saw finish. In some trials the disk refuses
// writes now and then (a file-size limit switched on and off, as a full disk would): a refused
// save is not a finished one, and the file must still hold the last save that was. Trials:
// PIMBLE_KILL_TRIALS (scripts/killtest.sh runs thousands).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/storage/preferences.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr uint32_t kMaxWrites = 3000;

// The writes of one trial, the same sequence in the writer and in the checking parent.
class RandomWrites {
 public:
  explicit RandomWrites(uint64_t seed) : random_(seed) {}
  std::pair<std::string, int32_t> next() {
    static const std::string kOddKeys[] = {""s, "end"s, "pimbletot-prefs 1"s, "q\"\\"s, "line\nbreak\r"s,
                                           "nul\0in"s, "\xff\xfe"s, "café 🦄"s};
    const uint32_t pick = random_() % 40;
    std::string key = pick < std::size(kOddKeys) ? kOddKeys[pick] : "key " + std::to_string(pick);
    const int32_t value = static_cast<int32_t>(random_());
    return {std::move(key), value};
  }

 private:
  std::mt19937 random_;
};

// A file-size limit of 0 makes every write to a file fail (EFBIG, the signal ignored), as a
// full disk does; the whole process shares it, the preference writer's thread too.
void refuseWrites(bool refuse) {
  const rlimit limit{refuse ? 0 : RLIM_INFINITY, RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Writes until killed (or until it kills itself); after each flush that says the values are on
// disk it tells the parent how many writes are saved.
[[noreturn]] void runWriter(const std::string& path, uint64_t seed, int reportFd) {
  ::signal(SIGXFSZ, SIG_IGN);
  FilePreferences prefs(path);
  RandomWrites writes(seed);
  std::mt19937 control(static_cast<uint32_t>(seed * 7 + 1));
  const uint32_t selfKillAt = control() % 4 == 0 ? control() % 400 : kMaxWrites;
  const bool diskRefusesAtTimes = control() % 4 == 0;
  bool refusing = false;
  for (uint32_t done = 0; done < kMaxWrites; ++done) {
    if (done == selfKillAt) ::raise(SIGKILL);
    if (diskRefusesAtTimes && control() % 24 == 0) refuseWrites(refusing = !refusing);
    auto [key, value] = writes.next();
    prefs.setInt(key, value);
    if (control() % 16 == 0 && prefs.flush()) {
      const uint32_t saved = done + 1;
      if (::write(reportFd, &saved, sizeof saved) != sizeof saved) break;
    }
  }
  prefs.flush();
  ::_exit(0);
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int trials() {
  const char* wanted = std::getenv("PIMBLE_KILL_TRIALS");
  const int n = wanted ? std::atoi(wanted) : 0;
  return n > 0 ? n : 300;
}

TEST(PreferencesKillTest, AKilledWriterLeavesAReadableFileWithEveryFinishedSave) {
  std::string pattern = (fs::path(::testing::TempDir()) / "prefs-kill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string path = (dir / "prefs.txt").string();
  std::mt19937 random(20261223);
  PreferenceMap before;  // what the file held when the trial's writer started
  uint32_t longestPrefix = 0;
  const int n = trials();
  for (int trial = 0; trial < n; ++trial) {
    const uint64_t seed = random();
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(reports[0]);
      runWriter(path, seed, reports[1]);
    }
    ::close(reports[1]);
    // Kill after a few finished saves and a random wait, most likely inside a save.
    uint32_t saved = 0, report = 0;
    for (uint32_t wait = random() % 6; wait > 0 && ::read(reports[0], &report, sizeof report) == sizeof report; --wait)
      saved = report;
    ::usleep(random() % 3000);
    ::kill(writer, SIGKILL);
    ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);
    while (::read(reports[0], &report, sizeof report) == sizeof report) saved = report;
    ::close(reports[0]);

    // Before its first save the writer leaves no file at all.
    const ParsedPreferences onDisk = fs::exists(path) ? parsePreferences(readBytes(path)) : ParsedPreferences{};
    ASSERT_TRUE(onDisk.problems.empty()) << "trial " << trial << ": " << onDisk.problems.front();
    // Replay the trial's writes until the state matches the file.
    PreferenceMap expected = before;
    RandomWrites writes(seed);
    uint32_t applied = 0;
    for (; applied < saved; ++applied) {
      auto [key, value] = writes.next();
      expected[key] = value;
    }
    while (expected != onDisk.values && applied < kMaxWrites) {
      auto [key, value] = writes.next();
      expected[key] = value;
      ++applied;
    }
    ASSERT_EQ(onDisk.values, expected) << "trial " << trial << ": the file is no prefix of the writes from the "
                                       << saved << " saved ones on";
    longestPrefix = std::max(longestPrefix, applied);
    {
      FilePreferences reopened(path);
      ASSERT_TRUE(reopened.problems().empty()) << "trial " << trial << ": " << reopened.problems().front();
    }
    before = onDisk.values;
  }
  EXPECT_GT(longestPrefix, 0u) << "no writer ever got a save done";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pimble
