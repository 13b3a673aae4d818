// Each level's finish line is said with moving lips: a child who stops playing once the level is
// done watches two runs of its walkthrough, one stopped while the line is being said and one once
// it has been said (expectLipsMoveThroughLine).
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "walkthrough.h"
#include "wardrobe_checks.h"

namespace pimble::walkthrough {
namespace {

struct FinishLine {
  const char* scene;
  std::optional<double> watchesFrom;  // the walkthrough without its steps from here on; none: all of it
  double midLine, after;              // where the two runs stop
  const char* seed;                   // "--seed N" where the walkthrough needs one
  std::map<std::string, int> prefs;   // written before the runs
  const char* clip;
  const char* smile;  // the finish's happy mouth, "" where it has none

  friend void PrintTo(const FinishLine& line, std::ostream* out) { *out << line.scene; }
};

const FinishLine kLines[] = {
    {"Play1b", 25.0, 25.4, 26.7, "", {}, "sounds/voice_so_fresh.ogg", "FinishEffect/HappyMouth"},
    {"Play2", 25.6, 25.7, 27.0, "", {}, "sounds/voice_so_fresh.ogg", "FinishEffect/HappyMouth"},
    {"Play3", 23.5, 22.7, 24.0, "", {{"Mauda_Character", 2}}, "sounds/voice_squeaky_clean.ogg",
     "FinishEffect/HappyMouth"},
    {"Play4", 45.25, 45.0, 46.4, "", {}, "sounds/voice_so_soft.ogg", "FinishEffect/HappyMouth"},
    {"Play5", 30.1, 30.5, 31.9, "--seed 4", {}, "sounds/voice_so_pretty.ogg", "FinishEffect/HappyMouth"},
    // the mask finish, with the makeup still to come
    {"Play6", std::nullopt, 22.5, 23.9, "--seed 3", {}, "sounds/voice_so_pretty.ogg", "FinishEffect/HappyMouth"},
    // once the photo is kept
    {"Play7", 28.0, 26.7, 27.9, "", {}, "sounds/voice_so_pretty.ogg", ""},
    {"Play8", 28.0, 26.7, 27.9, "", {}, "sounds/voice_so_pretty.ogg", ""},
    {"Ready5", 55.05, 55.1, 56.4, "", {}, "sounds/voice_all_fresh.ogg", "FinishEffect/HappyMouth"},
};

class FinishLines : public ::testing::TestWithParam<FinishLine> {};

TEST_P(FinishLines, AreSaidWithMovingLips) {
  const FinishLine& line = GetParam();
  Player player(line.scene);
  player.presetPrefs(line.prefs);
  const std::string input = line.watchesFrom ? player.inputBefore(*line.watchesFrom) : "";
  const std::string args = std::string(line.seed) + " " + picturesArgs(player);
  const json midLine = player.play(line.midLine, input, args);
  const json after = player.play(line.after, input, args);
  expectLipsMoveThroughLine(midLine, after, line.clip, line.smile);
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishLines, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<FinishLine>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace pimble::walkthrough
