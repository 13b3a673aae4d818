// The data check follows the game's paths between scenes: from the start-up scene through the
// scenes components load by themselves and the handlers the data binds. A handler that opens a
// missing scene and a scene nothing leads to are problems; a scene reached only from an
// unreachable one is unreachable too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/runner/game_setup.h"
#include "engine/assets/data_check.h"

namespace pimble {
namespace {

const std::string kData = PIMBLE_TEST_DATA_DIR "/scene_paths";

bool reported(const std::vector<std::string>& problems, const std::string& line) {
  return std::find(problems.begin(), problems.end(), line) != problems.end();
}

std::string all(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

TEST(ScenePaths, MissingTargetsAndScenesNothingLeadsTo) {
  const auto registry = makeGameRegistry();
  const std::vector<std::string> problems = checkData(kData, *registry, "Start");
  const std::string scenes = kData + "/scenes";
  EXPECT_TRUE(reported(problems, scenes + "/Home.json: object \"BtnMasks\": TweenPress.MessageCallback: \"PlayGame5\" opens "
                                          "the scene \"Play5\", which the data does not have"))
      << all(problems);
  EXPECT_TRUE(reported(problems, scenes + "/Lonely.json: no handler, loading screen or start-up leads to the scene "
                                          "\"Lonely\" from \"Start\""))
      << all(problems);
  // Only the lonely scene leads to the skin choice.
  EXPECT_TRUE(reported(problems, scenes + "/SelectChar.json: no handler, loading screen or start-up leads to the scene "
                                          "\"SelectChar\" from \"Start\""))
      << all(problems);
  // Start opens Home by itself, and Home's bound handler opens the bonus scene.
  EXPECT_EQ(problems.size(), 3u) << all(problems);
}

TEST(ScenePaths, WithoutAStartSceneOnlyMissingTargetsAreProblems) {
  const auto registry = makeGameRegistry();
  const std::vector<std::string> problems = checkData(kData, *registry);
  ASSERT_EQ(problems.size(), 1u) << all(problems);
  EXPECT_NE(problems[0].find("\"Play5\""), std::string::npos);
}

}  // namespace
}  // namespace pimble
