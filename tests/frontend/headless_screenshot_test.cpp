// The headless runner with the SDL pieces: SVG scenes load and are checked, and --screenshot
// draws what the window would show, banner included.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner/command_line.h"
#include "app/runner/headless_runner.h"
#include "engine/media/png.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

class HeadlessScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    data.write("project.json", R"({"startScene": "Shot"})");
    // Red fills the top half and blue the bottom, so a screenshot drawn upside down fails the
    // pixel checks.
    data.write("art/bg.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="1000">
      <rect width="600" height="500" fill="#FF0000"/><rect y="500" width="600" height="500" fill="#0000FF"/></svg>)");
    data.write("art/ads/banner_1.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="100">
      <rect width="600" height="100" fill="#00FF00"/></svg>)");
    data.write("scenes/Shot.json", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "art/bg.svg"}]}]})");
  }
  int run(std::vector<std::string> args) {
    // The first entry takes the place of the program's name, as in a real argv. The data folder
    // and the preferences file both lie in the temporary folder, so a run leaves the user's own
    // files alone.
    args.insert(args.begin(), {"pimbletot", "--headless", "--data", data.path.string(), "--prefs", data.file("p.txt")});
    std::vector<const char*> argv;
    // The pointers refer into the strings of `args`, which must not be changed or resized from
    // here until parsing is done.
    for (const auto& a : args) argv.push_back(a.c_str());
    std::string error;
    auto options = parseCommandLine(int(argv.size()), argv.data(), error);
    EXPECT_TRUE(options) << error;
    // Returns -1 for arguments that do not parse, which keeps that case apart from the 0 and 1 the
    // tests expect from the runner.
    if (!options) return -1;
    return options->checkData ? runDataCheck(*options, out, err) : runHeadless(*options, out, err);
  }
  testing::TempDir data;
  std::ostringstream out, err;
};

TEST_F(HeadlessScreenshot, DrawsTheSvgSceneAtTheFrameSize) {
  ASSERT_EQ(run({"--seconds", "0.1", "--screenshot", data.file("shot.png")}), 0) << err.str();
  const std::optional<Texture> shot = loadPngFile(data.file("shot.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 600);
  EXPECT_EQ(shot->height(), 1000);
  // Rows count from the bottom: y = 900 of 1000 lies in the top half, which is red, and y = 100 in
  // the bottom half, which is blue.
  EXPECT_EQ(shot->getPixel(300, 900), (Rgba{255, 0, 0, 255}));  // the picture's top half, at the top
  EXPECT_EQ(shot->getPixel(300, 100), (Rgba{0, 0, 255, 255}));
}

TEST_F(HeadlessScreenshot, TheCheckAcceptsSvgPicturesAndNamesBrokenOnes) {
  EXPECT_EQ(run({"--check-data"}), 0) << err.str();
  // Replaces the picture the first check accepted with a cut-off tag, so the broken file is the
  // one difference between the two runs.
  data.write("art/bg.svg", "<svg");
  EXPECT_EQ(run({"--check-data"}), 1);
  EXPECT_NE(err.str().find("art/bg.svg"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace pimble
