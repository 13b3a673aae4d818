// Every mark a child must find stands out from the skin (or hair) under it by at least 3:1 in
// each of the three skins, measured on headless screenshots at the moment its step begins (see
// mark_contrast.h for how). Each line of the table the test prints reads
//   contrast <scene> <mark> skin <0|1|2>: <lowest>-<highest> over <n> marks
// (scripts/art/mark_contrast.sh prints it for the whole game).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <iostream>

#include "art/mark_contrast.h"

namespace pimble::marks {
namespace {

constexpr double kFloor = 3.0;

// Each moment is just before the tool for its marks is taken, so nothing covers them yet.
const Moment kMoments[] = {
    {"Play0", 7.45, true, {{"crumbs", {"Crumbs"}, {"Vunthucan"}}}},
    {"Play1", 13.5, true, {{"drops", {"WaterDrop"}}}},
    {"Play1b", 1.0, false, {{"smudges", {"Smudge"}}, {"mud", {"Mud"}}}},
    {"Play1b", 11.35, true, {{"lather", {"Lather1", "Lather2", "Lather3", "Lather4", "Lather5"}}}},
    {"Play1b", 14.75, true, {{"drops", {"WaterDrop"}}}},
    {"Play2", 8.35, true, {{"foam", {"Foam1", "Foam2", "Foam3", "Foam4", "Foam5"}}}},
    {"Play2", 11.15, true, {{"drops", {"Drop"}}}},
    {"Play2", 17.2, true, {{"tangles", {"Tangle"}}, {"drips", {"HairDrip"}}}},
    {"Play3", 7.55, true, {{"bubbles", {"SoapBubble"}}}},
    {"Play3", 16.35, true, {{"drops", {"WaterDrop"}}}},
    {"Play4", 1.0, false, {{"pimples", {"Mun"}}, {"rashes", {"Ban"}}, {"freckles", {"TanNhan"}}}},
    {"Play4", 1.0, false, {{"spots", {"VetMun"}}}, {"Mun"}},
    {"Ready5", 11.9, true,
     {{"face cream", {"Kemduongmat1", "Kemduongmat2", "Kemduongmat3", "Kemduongmat4"}, {"Kemduongmat"}}}},
    {"Ready5", 20.45, true, {{"drops", {"WaterDrop"}}}},
    {"Ready5", 34.55, true, {{"body cream", {"Kemduongthe1", "Kemduongthe2", "Kemduongthe3"}}}},
    {"Ready5", 47.35, true, {{"damp", {"Damp"}}}},
    {"Play5", 6.35, true, {{"cream dabs", {"Dab1", "Dab2", "Dab3", "Dab4"}}}},
    {"Play6", 7.75, true, {{"nose dots", {"NoseSpots"}}}},
    {"Play6", 13.65, true, {{"stray hairs", {"Longmaythua"}}}},
    {"Play6", 18.45, true, {{"brow fluff", {"Longmayroi"}}}},
};

// The measure itself: WCAG's figures for known pairs; a mark shown by a quarter of its pixels or
// by an outline all round it counts as shown, a fringe of a few strong pixels or a broken rim not.
TEST(MarkContrastMeasure, ReadsLikeWcagAndCountsTheShowingQuarter) {
  EXPECT_NEAR(contrast({255, 255, 255, 255}, {0, 0, 0, 255}), 21.0, 1e-9);
  EXPECT_NEAR(contrast({0x76, 0x76, 0x76, 255}, {255, 255, 255, 255}), 4.54, 0.01);
  EXPECT_DOUBLE_EQ(contrast({10, 200, 30, 255}, {10, 200, 30, 255}), 1.0);
  std::vector<double> outlined(75, 1.2);
  outlined.insert(outlined.end(), 25, 5.0);
  EXPECT_DOUBLE_EQ(markFigure(outlined), 5.0);
  std::vector<double> fringe(90, 1.2);
  fringe.insert(fringe.end(), 10, 5.0);
  EXPECT_DOUBLE_EQ(markFigure(fringe), 1.2);
  EXPECT_DOUBLE_EQ(markFigure({}), 1.0);
  const std::vector<double> faintCore(200, 1.1), strongRim(60, 4.0), brokenRim = {4.0, 4.0, 1.1, 1.1, 1.1};
  EXPECT_DOUBLE_EQ(markFigure(faintCore, strongRim), 4.0);
  EXPECT_DOUBLE_EQ(markFigure(faintCore, brokenRim), 1.1);
}

class MarkContrast : public ::testing::TestWithParam<Moment> {};

TEST_P(MarkContrast, EveryMarkReachesTheFloorInEverySkin) {
  const Moment& moment = GetParam();
  for (int skin = 0; skin < 3; ++skin)
    for (const Figures& f : measure(moment, skin)) {
      char line[200];
      std::snprintf(line, sizeof line, "contrast %s %-11s skin %d: %.2f-%.2f over %zu marks\n", moment.scene.c_str(),
                    f.mark.c_str(), skin, f.lowest(), f.highest(), f.perMark.size());
      std::cout << line;
      EXPECT_GE(f.lowest(), kFloor) << line;
    }
}

std::string momentName(const ::testing::TestParamInfo<Moment>& info) {
  std::string name = info.param.scene + "_" + info.param.marks.front().label;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MarkContrast, ::testing::ValuesIn(kMoments), momentName);

}  // namespace
}  // namespace pimble::marks
