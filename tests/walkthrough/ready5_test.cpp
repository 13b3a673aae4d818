// The creams level played from its committed walkthrough: the face cream's jar tapped open,
// the cream shown on the face and wiped off, the face rinsed; the body cream the same way with
// its hints on the pad; the towel's finish, and the next control going straight on to "Play5".
#include <algorithm>

#include "walkthrough/walkthrough.h"

namespace pimble::walkthrough {
namespace {

// The full set that expectOnlyUsable checks; a tool left out of this list could become usable
// without failing a checkpoint.
const char* const kTools[] = {"JarFacePress", "JarFace", "Pad", "Washcloth", "JarBodyPress", "JarBody", "Towel"};

// Checks both directions: the tools named must be usable and the rest of kTools must not be. An
// empty list therefore means that nothing can be picked up at that moment.
void expectOnlyUsable(const json& d, const std::vector<std::string>& tools) {
  for (const char* t : kTools) {
    SCOPED_TRACE(t);
    const bool expected = std::find(tools.begin(), tools.end(), t) != tools.end();
    EXPECT_EQ(usable(d, t), expected);
  }
}

// The alpha of the object at `path`, or -1 when there is none (a shown face blob is renamed).
double alphaOf(const json& d, const std::string& path) {
  // The -1 keeps a missing object apart from a transparent one: expecting 0 also proves the blob
  // exists under that path, and expecting more than 0 fails when it doesn't.
  const json* o = object(d, path);
  return o ? (*o)["color"][3].get<double>() : -1;
}

// Each play() launches the game again from the start and stops it later in the same walkthrough,
// so the checkpoints are separate runs that share only the preference file.
TEST(Ready5Walkthrough, EachCreamGoesOnComesOffAndIsRinsedInTurn) {
  Player p("Ready5");
  p.presetPrefs({{"Mauda_Character", 2}});

  const json start = p.play(2.8);
  ASSERT_EQ(start["scene"], "Ready5");
  EXPECT_EQ((*object(start, "Baby/Body"))["sprite"], "art/skin/body_bare_2.svg") << "the chosen skin";
  expectOnlyUsable(start, {"JarFacePress"});
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(alphaOf(start, "Kemduongmat" + std::to_string(k)), 0) << k;

  const json hopped = p.play(4.3);
  expectOnlyUsable(hopped, {"JarFace"});
  EXPECT_EQ((*object(hopped, "JarFace/Open"))["activeInHierarchy"], true) << "the tap opened the jar";

  const json showing = p.play(5.6);
  EXPECT_GT(alphaOf(showing, "Kemduongmat1"), 0) << "the cream shows where the jar rubs";
  EXPECT_EQ(alphaOf(showing, "Kemduongmat3"), 0) << "and nowhere else yet";

  const json shown = p.play(9.0);
  // Shown face blobs share one name without a number, so they are counted by name: the four
  // numbered blobs seen at the start must all have become "Kemduongmat".
  EXPECT_EQ(activeNamed(shown, "Kemduongmat"), 4);
  expectOnlyUsable(shown, {});
  // Parked needs the jar to be still in the dump with its collider off, unlike the towel at the
  // end, which must be gone.
  EXPECT_TRUE(parked(shown, "JarFace"));
  const json wiping = p.play(9.7);
  expectOnlyUsable(wiping, {"Pad"});

  const json wiped = p.play(17.0);
  EXPECT_EQ(activeNamed(wiped, "Kemduongmat"), 0);
  EXPECT_EQ(activeNamed(wiped, "WaterDrop"), 8) << "water splashed on the face";
  EXPECT_TRUE(parked(wiped, "Pad"));
  const json rinsing = p.play(18.0);
  expectOnlyUsable(rinsing, {"Washcloth"});

  // The rinse hands over to the body cream's jar, as the face cream told it, not to the towel
  // its scene data names.
  const json rinsed = p.play(26.2);
  EXPECT_EQ(activeNamed(rinsed, "WaterDrop"), 0);
  expectOnlyUsable(rinsed, {"JarBodyPress"});

  const json bodyShown = p.play(33.0);
  // Body blobs keep their numbers once shown, so each is looked up by its own path.
  for (int k = 1; k <= 3; ++k) EXPECT_GE(alphaOf(bodyShown, "Kemduongthe" + std::to_string(k)), 1) << k;
  EXPECT_EQ(activeNamed(bodyShown, "HintThe1"), 0) << "the hints wait for the pad";
  const json bodyWiping = p.play(35.3);
  EXPECT_EQ(activeNamed(bodyWiping, "HintThe1") + activeNamed(bodyWiping, "HintThe2") +
                activeNamed(bodyWiping, "HintThe3"),
            3)
      << "held, the pad shows every blob's hint";

  const json bodyWiped = p.play(40.8);
  // Only active objects are counted, so the sum is 0 whether the blobs were switched off or
  // removed.
  EXPECT_EQ(activeNamed(bodyWiped, "Kemduongthe1") + activeNamed(bodyWiped, "Kemduongthe2") +
                activeNamed(bodyWiped, "Kemduongthe3"),
            0);
  EXPECT_EQ(activeNamed(bodyWiped, "WaterDrop"), 6);
  expectOnlyUsable(bodyWiped, {"Washcloth"});

  const json drying = p.play(46.8);
  EXPECT_EQ(activeNamed(drying, "Damp"), 5);
  expectOnlyUsable(drying, {"Towel"});

  const json finished = p.play(54.5);
  EXPECT_EQ(object(finished, "Towel"), nullptr) << "the towel slid home and went";
  EXPECT_EQ(activeNamed(finished, "Damp"), 0);
  EXPECT_EQ((*object(finished, "BtnNext"))["animatorEnabled"], true);
  EXPECT_EQ(activeNamed(finished, "FinishEffect"), 1);
}

TEST(Ready5Walkthrough, TheNextControlGoesStraightToPlay5AndTheRunSoundsLikeIt) {
  Player p("Ready5");
  const json d = p.play();
  // This also holds when the run only logged that the scene was not found, so the test doesn't
  // depend on Play5 being in the data.
  EXPECT_TRUE(askedFor(d, "Play5"));
  for (const std::string& s : scenesEntered(d)) EXPECT_NE(s, "Loading") << "straight on, no loading screen";

  // Back-to-back repeats of a sound collapse into one entry, so three rubs in a row by the pad
  // still read as a single "Pad:sounds/rub.wav". The list fixes the order of the steps, not how
  // often each sound played.
  const std::vector<std::string> expected = {
      "BGScreen:sounds/open.wav",     "Narrator:sounds/voice_creams.ogg", "JarFacePress:sounds/pop.wav",
      "JarFace:sounds/pop.wav",       "BGScreen:cheer",                   "Pad:sounds/pop.wav",
      "Pad:sounds/rub.wav",           "BGScreen:cheer",                   "Washcloth:sounds/pop.wav",
      "Washcloth:sounds/water.wav",   "BGScreen:cheer",                   "JarBodyPress:sounds/pop.wav",
      "JarBody:sounds/pop.wav",       "BGScreen:cheer",                   "Pad:sounds/pop.wav",
      "Pad:sounds/rub.wav",           "BGScreen:cheer",                   "Washcloth:sounds/pop.wav",
      "Washcloth:sounds/water.wav",   "BGScreen:cheer",                   "Towel:sounds/splash.wav",
      "Towel:sounds/squeak.wav",      "BGScreen:sounds/fanfare.wav",      "FinishEffect/AllClean:sounds/voice_all_fresh.ogg"};
  // Listening stops at the closing voice line, so sounds started after it cannot upset the
  // comparison.
  EXPECT_EQ(stepsHeard(d, "sounds/voice_all_fresh.ogg"), expected);
}

TEST(Ready5Walkthrough, TheBackKeyPausesTheCream) {
  Player p("Ready5");
  const fs::path input = p.folder() / "back.input";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game reads it. The jar is pressed at 4.6 and never released, so the back key at 5.3 arrives in
  // mid-drag and the last two moves fall after it.
  std::ofstream(input) << "at 3.0 tap -2.1 -3.85\n"
                          "at 4.6 down -2.1 -3.85\n"
                          "at 4.9 move -0.95 1.0\n"
                          "at 5.2 move -0.9 1.05\n"
                          "at 5.3 back\n"
                          "at 5.5 move -1.0 0.95\n"
                          "at 6.0 move -0.9 1.05\n";
  const json paused = p.play(5.5, input.string());
  EXPECT_EQ(paused["timeScale"], 0);
  EXPECT_EQ((*object(paused, "DialogQuit"))["activeInHierarchy"], true);
  const double shownSoFar = alphaOf(paused, "Kemduongmat1");
  // Some cream must already show, or the equality below would hold trivially at 0.
  EXPECT_GT(shownSoFar, 0);
  // A new run of the same input, 3.5 seconds longer and including the move at 6.0. Exact equality
  // relies on both runs reaching the same alpha before the pause.
  const json later = p.play(9.0, input.string());
  EXPECT_EQ(alphaOf(later, "Kemduongmat1"), shownSoFar) << "no cream shows while the dialog is open";
}

}  // namespace
}  // namespace pimble::walkthrough
