// On a screen taller than the frame (a phone's 9:21, say), a finished level's next control sits by
// the screen's bottom edge, as the home button sits by its top, and the hand that points at it
// follows it there: the child who only watches finds both at the bottom of the screen. And where
// it comes, no finished tool is left parked half under it.
#include <cmath>
#include <string>
#include <vector>

#include "walkthrough/walkthrough.h"

namespace pimble::walkthrough {
namespace {

struct Finish {
  const char* scene;
  const char* hand;     // the next control's pointing hand
  double lastTap;       // the walkthrough's tap on the next control, left out here
  double handShows;     // seconds after that when the hand is showing
};

// 600 x 1400 shows 2 units of the world below the frame (and 2 above).
constexpr double kBand = 2.0;

TEST(NextControlEdge, TheNextControlAndItsHandKeepToTheBottomOfATallScreen) {
  for (const Finish& f : {Finish{"Play1", "FinishEffect/HandNext/Hand", 18.75, 9.0},
                          Finish{"Play1b", "BtnNext/Button/HandNext/Hand", 25.0, 9.0},
                          Finish{"Play2", "BtnNext/Button/HandNext/Hand", 25.6, 9.0},
                          Finish{"Play3", "FinishEffect/HandNext/Hand", 23.5, 9.0},
                          Finish{"Play4", "FinishEffect/HandNext/Hand", 45.25, 9.0},
                          Finish{"Ready5", "FinishEffect/HandNext/Hand", 55.05, 9.0},
                          Finish{"Play5", "FinishEffect/HandNext/Hand", 30.1, 9.0}}) {
    SCOPED_TRACE(f.scene);
    Player framed(f.scene), tall(f.scene);
    const std::string watch = framed.inputBefore(f.lastTap);
    const json inFrame = framed.play(f.lastTap + f.handShows, watch);
    const json onTall = tall.play(f.lastTap + f.handShows, watch, "--size 600x1400");
    const json* button = object(inFrame, "BtnNext/Button");
    const json* buttonTall = object(onTall, "BtnNext/Button");
    const json* hand = object(inFrame, f.hand);
    const json* handTall = object(onTall, f.hand);
    ASSERT_TRUE(button && buttonTall && hand && handTall);
    ASSERT_EQ((*buttonTall)["activeInHierarchy"], true) << "the level is finished";
    EXPECT_NEAR((*buttonTall)["position"][1].get<double>(), (*button)["position"][1].get<double>() - kBand, 0.01);
    EXPECT_NEAR((*buttonTall)["position"][0].get<double>(), (*button)["position"][0].get<double>(), 0.01);
    EXPECT_GT((*handTall)["color"][3].get<double>(), 0.5) << "the hand is showing";
    for (int axis : {0, 1})
      EXPECT_NEAR((*handTall)["position"][axis].get<double>() - (*buttonTall)["position"][axis].get<double>(),
                  (*hand)["position"][axis].get<double>() - (*button)["position"][axis].get<double>(), 0.01)
          << "the hand points at the control where it is";
  }
}

// Whatever the level leaves drawn near the next control when it shows: finished tools parked in
// its place would sit half under it, a muddle to a parent and a second thing to touch to a child.
std::vector<std::string> drawnNear(const json& dump, double x, double y, double reach) {
  std::vector<std::string> near;
  for (const json& o : dump["objects"]) {
    const std::string path = o["path"];
    if (path.rfind("BtnNext", 0) == 0 || path.rfind("FinishEffect", 0) == 0 || path == "Background") continue;
    if (o["activeInHierarchy"] != true || o["spriteEnabled"] != true || o["color"][3].get<double>() <= 0) continue;
    if (std::hypot(o["position"][0].get<double>() - x, o["position"][1].get<double>() - y) < reach) near.push_back(path);
  }
  return near;
}

TEST(NextControlEdge, TheNextControlStandsClearOfTheToolsParkedBeneathIt) {
  for (const char* scene : {"Play1", "Play1b", "Play2", "Play3", "Play0", "Play4", "Ready5", "Play5"}) {
    SCOPED_TRACE(scene);
    Player player(scene);
    const double tap = lastStep(inputFor(scene));
    const json d = player.play(tap - 0.05, player.inputBefore(tap));
    const json* button = object(d, "BtnNext/Button");
    ASSERT_TRUE(button);
    ASSERT_EQ((*button)["activeInHierarchy"], true) << "the level is finished";
    // The control is 1.2 units across; a tool's middle this close is under it.
    EXPECT_EQ(drawnNear(d, (*button)["position"][0], (*button)["position"][1], 1.0), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace pimble::walkthrough
