// The shower played by its committed walkthrough: the gel pressed and squeezed into bubbles, the
// hand shower made usable by the narrator's prompt and rinsing the bubbles away, the drops it
// leaves dried by the towel, the finish, and the next control opening the snack. Short runs of
// their own show a bubble shrinking only while the water is on it and the back key's pause
// holding the gel's animation.
#include <algorithm>

#include "walkthrough/walkthrough.h"

namespace pimble::walkthrough {
namespace {

// The framework builds a fresh fixture for each test, so each has its own player and folder.
// Within a test, each call of at() is a separate run up to the given second.
struct Shower : ::testing::Test {
  Player player{"Play3"};
  json at(double seconds, const std::string& input = "") {
    // Set before every run, so each checkpoint starts with character 2, the choice behind the
    // body_bare_2 sprite expected below.
    player.presetPrefs({{"Mauda_Character", 2}});
    return player.play(seconds, input);
  }
  // The temporary stream is destroyed at the end of its statement, which closes the file, so the
  // script is complete on disk before its path is returned. Using a name twice in one test
  // overwrites the first script.
  std::string script(const std::string& name, const std::string& lines) {
    const std::string path = (player.folder() / name).string();
    std::ofstream(path) << lines;
    return path;
  }
};

// All bubbles share one name, so a particular one is found by where it sits, to within 0.001 on
// both axes. The result points into d and is valid only while that dump lives; it is null when no
// bubble is there.
const json* bubbleAt(const json& d, double x, double y) {
  for (const json& o : d["objects"])
    if (o["name"] == "SoapBubble" && std::abs(o["position"][0].get<double>() - x) < 1e-3 &&
        std::abs(o["position"][1].get<double>() - y) < 1e-3)
      return &o;
  return nullptr;
}

TEST_F(Shower, GelRinseTowelAndOnToTheSnack) {
  const json offered = at(2.9);
  ASSERT_EQ(offered["scene"], "Play3");
  EXPECT_EQ((*object(offered, "Baby/Body"))["sprite"], "art/skin/body_bare_2.svg") << "the chosen skin, ready for the shower";
  EXPECT_TRUE(usable(offered, "ShowerGel/Button"));
  EXPECT_FALSE(usable(offered, "Shower"));
  EXPECT_FALSE(usable(offered, "Towel"));

  const json squeezing = at(3.6);
  EXPECT_EQ((*object(squeezing, "ShowerGel"))["animatorState"], 1);
  EXPECT_FALSE(usable(squeezing, "ShowerGel/Button")) << "pressed once, the gel takes no more presses";
  EXPECT_EQ(activeNamed(squeezing, "SoapBubble"), 0);

  const json lathered = at(7.3);
  EXPECT_EQ(activeNamed(lathered, "SoapBubble"), 9);
  EXPECT_TRUE(usable(lathered, "Shower")) << "the narrator's prompt made the shower usable where it hangs";
  EXPECT_FALSE(usable(lathered, "ShowerGel/Button"));

  const json rinsing = at(10.0);
  // The count must lie strictly between 0 and 9: some bubbles gone shows that the water works,
  // some left shows that the rinse takes time.
  const int left = activeNamed(rinsing, "SoapBubble");
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 9);
  EXPECT_EQ(activeNamed(rinsing, "Spray"), 1) << "water runs while the shower is held";
  EXPECT_EQ((*bubbleAt(rinsing, 0.6, 2.6))["localScale"][0], 1) << "the hair is not yet under the water";

  const json rinsed = at(13.2);
  EXPECT_EQ(activeNamed(rinsed, "SoapBubble"), 0);
  EXPECT_EQ(activeNamed(rinsed, "WaterDrop"), 9) << "the rinse leaves drops on the baby";
  EXPECT_TRUE(parked(rinsed, "Shower"));
  EXPECT_EQ(activeNamed(rinsed, "Towel"), 0);

  const json drying = at(16.3);
  EXPECT_TRUE(usable(drying, "Towel"));
  EXPECT_TRUE(parked(drying, "Shower"));
  EXPECT_NEAR((*object(drying, "Shower"))["position"][0].get<double>(), 1.9, 1e-3) << "back on its holder";

  const json finished = at(21.6);
  EXPECT_EQ(activeNamed(finished, "WaterDrop"), 0);
  EXPECT_EQ(object(finished, "Towel"), nullptr) << "the towel slid away and went";
  EXPECT_EQ(activeNamed(finished, "FinishEffect"), 1);
  EXPECT_TRUE(usable(finished, "BtnNext/Button"));

  const json done = at(150);
  const std::vector<std::string> scenes = scenesEntered(done);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Play3", "Play0"})) << "straight to the snack, no loading screen";
  // The single entry is the character that at() presets, so anything the level stored of its own
  // would raise the count to 2.
  EXPECT_EQ(done["prefs"].size(), 1u) << "the way to the bonus stores nothing";
  std::vector<std::string> heard;
  for (const json& s : done["sounds"]) {
    std::string clip = s["clip"];
    // Clips whose path starts with sounds/cheer_ are reduced to one word, so the expected list
    // does not depend on which cheer was played.
    if (clip.rfind("sounds/cheer_", 0) == 0) clip = "cheer";
    const std::string line = s["object"].get<std::string>() + ":" + clip;
    // Only neighbouring repeats are merged: A A B A becomes A B A. A sound started several times
    // in a row counts as one step, while the same sound after another step is kept.
    if (heard.empty() || heard.back() != line) heard.push_back(line);
  }
  const std::vector<std::string> expected = {
      "BGScreen:sounds/open.wav",          "Narrator:sounds/voice_shower_time.ogg", "ShowerGel/Button:sounds/pop.wav",
      "ShowerGel:sounds/shower_squirt.wav", "BGScreen:cheer",
      "Soap/SayRinse:sounds/voice_rinse.ogg", "Shower:sounds/pop.wav",              "Shower:sounds/shower_spray.wav",
      "BGScreen:cheer",                    "Towel:sounds/splash.wav",               "Towel:sounds/squeak.wav",
      "BGScreen:sounds/fanfare.wav",       "FinishEffect/AllClean:sounds/voice_squeaky_clean.ogg"};
  // The size is checked before the cut below, because resize would pad a shorter list with empty
  // strings. The cut drops whatever was heard after the closing voice, such as sounds of the next
  // scene.
  ASSERT_GE(heard.size(), expected.size());
  heard.resize(expected.size());
  EXPECT_EQ(heard, expected);
}

TEST_F(Shower, ABubbleShrinksOnlyWhileTheWaterIsOnIt) {
  // The left arm's bubble under the water for a moment, then the shower let go.
  const std::string input = script("rinse.input",
                                   "at 3.0 tap -2.05 -3.7\n"
                                   "at 7.6 down 1.9 -3.15\nat 7.8 move -1.3 0.1\nat 8.1 move -1.3 0.12\n"
                                   "at 8.2 up -1.3 0.12\n");
  // At 7.7 the shower has been picked up but not yet moved to the arm, which happens at 7.8, so
  // the bubble must still have its full size.
  const json before = at(7.7, input);
  EXPECT_EQ((*bubbleAt(before, -1.55, -0.95))["localScale"][0], 1);
  const json after = at(9.0, input);
  const json later = at(12.0, input);
  // The shower is over the arm from 7.8 until it is let go at 8.2, about 0.4 seconds. The bounds
  // of 0.6 and 0.95 ask for a bubble that has clearly shrunk but is far from gone.
  const double rinsed = (*bubbleAt(after, -1.55, -0.95))["localScale"][0].get<double>();
  EXPECT_LT(rinsed, 0.95);
  EXPECT_GT(rinsed, 0.6);
  // Exact equality is intended: three more seconds pass between the two runs, and any further
  // shrinking would show.
  EXPECT_EQ((*bubbleAt(later, -1.55, -0.95))["localScale"][0], rinsed) << "left mid-way, it keeps its size";
  EXPECT_EQ((*bubbleAt(later, 1.55, -0.95))["localScale"][0], 1) << "never under the water";
  EXPECT_EQ(activeNamed(later, "WaterDrop"), 0) << "the rinse is not over while bubbles are left";
}

TEST_F(Shower, TheBackKeysPauseHoldsTheGel) {
  // The gel is tapped at 3.0 and the pause comes half a second later, in the middle of the
  // squeeze. The tap at 8.0 lands on the dialog and lets the game go on.
  const std::string input = script("pause.input", "at 3.0 tap -2.05 -3.7\nat 3.5 back\n"
                                                   "at 8.0 down 1.05 -1.45\nat 8.05 up 1.05 -1.45\n");
  const json paused = at(3.6, input);
  // Just before the tap that ends the pause. The unpaused walkthrough has all nine bubbles by 7.3,
  // so none at 7.9 means the squeeze was truly held and not just slow.
  const json stillPaused = at(7.9, input);
  EXPECT_EQ(stillPaused["timeScale"], 0);
  EXPECT_EQ((*object(stillPaused, "ShowerGel/Bottle"))["position"], (*object(paused, "ShowerGel/Bottle"))["position"]);
  EXPECT_EQ(activeNamed(stillPaused, "SoapBubble"), 0);
  const json resumed = at(9.2, input);
  EXPECT_EQ(activeNamed(resumed, "SoapBubble"), 9) << "the squeeze went on after the pause";
}

}  // namespace
}  // namespace pimble::walkthrough
