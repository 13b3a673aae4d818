// What a change of a preference costs the frame that makes it, with the file on a real disk:
// the write goes to the writer thread, so this is a map update and a wake-up, far below a frame
// (goal: under 50 µs even while a save is in flight; a synchronous save takes milliseconds).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/preferences.h"

namespace pimble {
namespace {

void BM_PreferenceChangeOnTheFrame(benchmark::State& state) {
  std::string dir = (std::filesystem::current_path() / "prefs-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    state.SkipWithError("no scratch folder");
    return;
  }
  {
    FilePreferences prefs(dir + "/prefs.txt");
    for (int i = 0; i < 40; ++i) prefs.setInt("level " + std::to_string(i), i);
    prefs.flush();
    int32_t value = 0;
    for (auto _ : state) prefs.setInt("LevelUnlocked", ++value);
    prefs.flush();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceChangeOnTheFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimble
