// On a screen taller than the frame (a phone's 9:21, say), a finished level's next control sits by
// the screen's bottom edge, as the home button sits by its top, and the hand that points at it
// follows it there: the child who only watches finds both at the bottom of the screen.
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

}  // namespace
}  // namespace pimble::walkthrough
