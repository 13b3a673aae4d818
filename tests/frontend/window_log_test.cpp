// What the window prints when it starts: the renderer line first, one line about the sound,
// and nothing from the sound libraries themselves, even with no sound card to find.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace pimble {
namespace {

TEST(WindowLog, StartsWithTheRendererLineEvenWithoutASoundCard) {
  const std::string prefs =
      (std::filesystem::temp_directory_path() / ("pimble-window-log-" + std::to_string(::getpid()) + ".txt")).string();
  // ALSA is asked for by name: with no card it used to print its search before anything else.
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa " + std::string(PIMBLE_BINARY) +
                              " --network offline --seconds 0.3 --prefs " + prefs + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[1024];
  std::string first, second;
  while (fgets(buf, sizeof buf, p)) {
    if (first.empty()) {
      first = buf;
    } else if (second.empty()) {
      second = buf;
    }
  }
  pclose(p);
  std::filesystem::remove(prefs);
  EXPECT_EQ(first.rfind("window: dummy video, ", 0), 0u) << first;
  EXPECT_EQ(second.rfind("sound: ", 0), 0u) << second;
}

}  // namespace
}  // namespace pimble
