// Level 4, the skin level, played from its committed walkthrough: the pimples squeezed, the
// rashes treated, the red spots healed, the ointment rubbed in by the finger, the freckles wiped
// and the powder puff held on the tummy, each tool offered in turn; then the finish and the next
// control starting the creams level through the loading screen.
#include "walkthrough/walkthrough.h"

namespace pimble::walkthrough {
namespace {

// The order here is the order of the turns, and expectTurnOf relies on it: entries before the
// current tool are taken as done, entries after it as waiting. A new tool has to go in at its own
// turn.
const char* const kTools[] = {"CottonBud", "Spray", "Tube", "OintmentTurn/Ointment", "Sponge", "Puff"};

// Only `tool` may be taken now; the tools before it are parked (or, for the ointment, gone).
void expectTurnOf(const json& d, const std::string& tool) {
  // Stays true until the loop meets the named tool. For "Tube", CottonBud and Spray must be
  // parked, Tube usable, and the ointment, Sponge and Puff not usable. A name that is not in
  // kTools never clears the flag, so all six would be checked as done.
  bool before = true;
  for (const char* t : kTools) {
    SCOPED_TRACE(t);
    if (t == tool) {
      EXPECT_TRUE(usable(d, t));
      before = false;
    } else if (before) {
      // The ointment is rubbed in and leaves the scene, so for it done means no object at all,
      // where the other tools stay behind parked.
      EXPECT_TRUE(std::string(t) == "OintmentTurn/Ointment" ? object(d, t) == nullptr : parked(d, t));
    } else {
      EXPECT_FALSE(usable(d, t));
    }
  }
}

TEST(Play4Walkthrough, EachToolTakesItsTurnAsItsMarksGo) {
  Player p("Play4");
  // Character 1 is what the two sprites ending in _1 below depend on.
  p.presetPrefs({{"Mauda_Character", 1}});

  const json offered = p.play(2.8);
  ASSERT_EQ(offered["scene"], "Play4");
  EXPECT_EQ((*object(offered, "Baby/Body"))["sprite"], "art/skin/body_bare_1.svg") << "the chosen skin";
  EXPECT_EQ((*object(offered, "Baby/Head"))["sprite"], "art/baby/head_1.svg");
  expectTurnOf(offered, "CottonBud");
  // The starting counts of three kinds of mark. Each is checked again at 0 when the tool that
  // treats it has finished, and that is also when the next tool must be usable.
  EXPECT_EQ(activeNamed(offered, "Mun"), 4);
  EXPECT_EQ(activeNamed(offered, "Ban"), 3);
  EXPECT_EQ(activeNamed(offered, "TanNhan"), 1);

  const json squeezing = p.play(6);
  EXPECT_GT(activeNamed(squeezing, "Mun"), 0);
  EXPECT_LT(activeNamed(squeezing, "Mun"), 4);

  const json squeezed = p.play(11);
  EXPECT_EQ(activeNamed(squeezed, "Mun"), 0);
  // The same four places are followed through the level under changing names: four Mun become four
  // VetMun here, and those have become four Vetdo by 26.4.
  EXPECT_EQ(activeNamed(squeezed, "VetMun"), 4) << "each pimple left a red spot";
  expectTurnOf(squeezed, "Spray");

  const json treated = p.play(16.5);
  EXPECT_EQ(activeNamed(treated, "Ban"), 0);
  expectTurnOf(treated, "Tube");

  const json healed = p.play(26.4);
  EXPECT_EQ(activeNamed(healed, "VetMun"), 0);
  EXPECT_EQ(activeNamed(healed, "Vetdo"), 4) << "healed spots stay";
  expectTurnOf(healed, "OintmentTurn/Ointment");
  EXPECT_EQ((*object(healed, "OintmentTurn/RubHint"))["activeInHierarchy"], true);

  const json spreading = p.play(27.3);
  const json& spread = *object(spreading, "OintmentTurn/Ointment");
  // The ointment works in two phases, and these two checkpoints separate them. First it grows from
  // about half size with its alpha, the fourth colour value, still at 1; once the scale has
  // reached 1 the alpha starts to drop.
  EXPECT_GT(spread["localScale"][0].get<double>(), 0.5);
  EXPECT_LT(spread["localScale"][0].get<double>(), 1);
  EXPECT_EQ(spread["color"][3], 1.0) << "no soaking while it spreads";
  EXPECT_EQ((*object(spreading, "OintmentTurn/RubHint"))["activeInHierarchy"], false) << "hidden while rubbing";

  const json soaking = p.play(29);
  const json& soak = *object(soaking, "OintmentTurn/Ointment");
  EXPECT_GE(soak["localScale"][0].get<double>(), 1);
  EXPECT_LT(soak["color"][3].get<double>(), 1);

  const json rubbedIn = p.play(31.5);
  // This also proves the ointment is gone, since it comes before the sponge in the order of turns.
  expectTurnOf(rubbedIn, "Sponge");

  const json wiped = p.play(37);
  EXPECT_EQ(activeNamed(wiped, "TanNhan"), 0);
  expectTurnOf(wiped, "Puff");

  const json powdering = p.play(40);
  EXPECT_EQ((*object(powdering, "Puff/Cloud"))["activeInHierarchy"], true);

  const json finished = p.play(44.5);
  EXPECT_TRUE(parked(finished, "Puff"));
  EXPECT_EQ((*object(finished, "Puff/Cloud"))["activeInHierarchy"], false);
  EXPECT_EQ((*object(finished, "BtnNext"))["animatorEnabled"], true);
  EXPECT_EQ(activeNamed(finished, "FinishEffect"), 1);
}

TEST(Play4Walkthrough, TheNextControlStartsTheCreamsLevelAndTheRunSoundsLikeIt) {
  Player p("Play4");
  const json d = p.play();
  EXPECT_EQ(pref(d, "UnlockLevel5"), 1);
  EXPECT_EQ(pref(d, "Scene"), 5);
  std::vector<std::string> path = scenesEntered(d);
  // Guards the two index reads that follow.
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path[0], "Play4");
  EXPECT_EQ(path[1], "Loading");
  EXPECT_TRUE(askedFor(d, "Ready5"));

  // The steps as heard: each tool announced, its own sound, a cheer; the fanfare at the end.
  const std::vector<std::string> expected = {
      "BGScreen:sounds/open.wav",  "Narrator:sounds/voice_skin_care.ogg",
      "CottonBud:sounds/pop.wav",  "BGScreen:cheer",
      "Spray:sounds/pop.wav",      "Spray:sounds/spray.wav",
      "BGScreen:cheer",            "Tube:sounds/pop.wav",
      "OintmentTurn/Ointment:sounds/sparkle.wav", "BGScreen:cheer",
      "Sponge:sounds/pop.wav",     "Sponge:sounds/rub.wav",
      "BGScreen:cheer",            "Puff:sounds/pop.wav",
      "Puff:sounds/poof.wav",      "BGScreen:sounds/fanfare.wav",
      "FinishEffect/AllClean:sounds/voice_so_soft.ogg"};
  EXPECT_EQ(stepsHeard(d, "sounds/voice_so_soft.ogg"), expected);
}

TEST(Play4Walkthrough, TheBackKeyPausesTheSqueezing) {
  Player p("Play4");
  const fs::path input = p.folder() / "back.input";
  // The press at 3.0 and the move at 3.3 leave half a second of squeezing before the back key at
  // 3.8. The moves at 4.0 and 4.5 come during the pause, so the finger keeps stirring on the
  // pimple while nothing may change.
  std::ofstream(input) << "at 3.0 down -2.0 -3.8\n"
                          "at 3.3 move -1.05 1.2\n"
                          "at 3.8 back\n"
                          "at 4.0 move -1.1 1.25\n"
                          "at 4.5 move -1.0 1.15\n";
  // Collects the fourth colour value of each Mun in dump order. A pimple that vanished would
  // shorten the list, so comparing two lists catches removal as well as fading.
  auto alphas = [](const json& d) {
    std::vector<double> out;
    for (const json& o : d["objects"])
      if (o["name"] == "Mun") out.push_back(o["color"][3]);
    return out;
  };
  const json paused = p.play(4.0, input.string());
  EXPECT_EQ(paused["timeScale"], 0);
  EXPECT_EQ((*object(paused, "DialogQuit"))["activeInHierarchy"], true);
  const json later = p.play(8.0, input.string());
  EXPECT_EQ(alphas(later), alphas(paused)) << "no pimple fades while the dialog is open";
  // Without this the equality above could hold simply because no pimple had been touched. It reads
  // the first Mun in the dump, so the scripted finger has to be on that one.
  EXPECT_LT(alphas(later)[0], 1) << "the squeezing had begun";
}

}  // namespace
}  // namespace pimble::walkthrough
