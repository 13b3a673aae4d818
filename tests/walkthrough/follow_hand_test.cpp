// Each level played by a child who does nothing but follow the hint hand: after every wait the
// finger makes the move the hand showed, read from the dump (the showing hint's path markers:
// PathFrom with the gesture as its tag, PathTo with a rub's radius as its x scale), until the
// hand points at the next control and the tap on it opens the next scene.
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "walkthrough.h"

namespace pimble::walkthrough {
namespace {

struct Move {
  std::string gesture;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, radius = 0;
};

// The move of the hint on screen: of every active hint hand, the one drawing its hand now, else
// the last one in the scene.
std::optional<Move> shownMove(const json& dump) {
  std::optional<Move> found;
  bool drawing = false;
  for (const json& o : dump.value("objects", json::array())) {
    if (o["activeInHierarchy"] != true) continue;
    bool hint = false;
    for (const json& c : o["components"]) hint = hint || c == "HintHand";
    if (!hint) continue;
    const std::string path = o["path"];
    const json* from = object(dump, path + "/HintFrom");
    const json* to = object(dump, path + "/HintTo");
    const json* hand = object(dump, path + "/Hand");
    if (!from || !to || !hand) continue;
    const bool handDrawn = (*hand)["color"][3].get<double>() > 0.05;
    if (drawing && !handDrawn) continue;
    drawing = drawing || handDrawn;
    found = Move{(*from)["tag"], (*from)["position"][0], (*from)["position"][1], (*to)["position"][0],
                 (*to)["position"][1], (*to)["localScale"][0]};
  }
  return found;
}

// The lines that make `m` from time `at`, and how long it takes.
double follow(const Move& m, double at, std::ostream& out) {
  if (m.gesture == "tap") {
    out << "at " << at << " tap " << m.x2 << " " << m.y2 << "\n";
    return 0.2;
  }
  if (m.gesture == "drag") {
    out << "at " << at << " drag " << m.x1 << " " << m.y1 << " " << m.x2 << " " << m.y2 << " 1.2\n";
    return 1.3;
  }
  // A rub: the tool taken to the middle, circled round as the hand did, and let go.
  out << "at " << at << " down " << m.x1 << " " << m.y1 << "\n";
  double t = at;
  for (int i = 1; i <= 12; ++i) {
    t += 0.05;
    out << "at " << t << " move " << m.x1 + (m.x2 - m.x1) * i / 12 << " " << m.y1 + (m.y2 - m.y1) * i / 12 << "\n";
  }
  // Rings from the hand's circle inwards, so the whole round it showed is covered.
  const double r = std::max(m.radius, 0.2);
  for (int i = 0; i <= 160; ++i) {
    t += 0.03;
    const double a = i * 2 * M_PI / 20, rr = r * (1 - 0.22 * ((i / 20) % 4));
    out << "at " << t << " move " << m.x2 + rr * std::sin(a) << " " << m.y2 + rr * std::cos(a) << "\n";
  }
  out << "at " << t + 0.05 << " up " << m.x2 << " " << m.y2 << "\n";
  return t + 0.1 - at;
}

struct Level {
  const char* scene;
  const char* next;
};

class FollowTheHand : public ::testing::TestWithParam<Level> {};

TEST_P(FollowTheHand, EveryMoveTheHandShowsLeadsToTheNextScene) {
  const Level level = GetParam();
  Player player(level.scene);
  player.presetPrefs({{"Mauda_Character", 1}});
  const std::string input = (player.folder() / "follows.input").string();
  std::ostringstream script;
  double t = 0;
  for (int turn = 0; turn < 40; ++turn) {
    std::optional<Move> move;
    json dump;
    for (const double wait : {2.0, 4.0, 7.0, 11.0}) {
      std::ofstream(input) << script.str();
      dump = player.play(t + wait, input);
      if (dump["scene"] != level.scene) break;
      move = shownMove(dump);
      if (move) break;
    }
    if (dump["scene"] != level.scene) {
      const std::vector<std::string> entered = scenesEntered(dump);
      ASSERT_GE(entered.size(), 2u);
      EXPECT_EQ(entered[1], level.next) << script.str();
      return;
    }
    ASSERT_TRUE(move) << "no hint at " << t << " s after:\n" << script.str();
    t = dump["time"].get<double>();
    t += follow(*move, t, script) + 0.3;
  }
  FAIL() << "still in the level after 40 moves:\n" << script.str();
}

INSTANTIATE_TEST_SUITE_P(Levels, FollowTheHand, ::testing::Values(Level{"Play1", "Play1b"}, Level{"Play1b", "Loading"}, Level{"Play2", "Loading"}, Level{"Play3", "Play0"}, Level{"Play0", "Loading"}, Level{"Play4", "Loading"}, Level{"Ready5", "Play5"}, Level{"Play5", "Loading"}, Level{"Play6", "Loading"}, Level{"Play7", "Home"}, Level{"Play8", "Home"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace pimble::walkthrough
