// The bonus face wash played from its committed walkthrough: the bottle sent to the face by a
// tap, the hand shower rinsing the lather, the towel, the sponge on the last smudge, the finish,
// and the next control on to level 2 through the loading screen. Each checkpoint is its own run.
#include "walkthrough.h"

namespace pimble::walkthrough {
namespace {

// A path that finds no object counts as inactive, so a false result covers both an object that is
// gone and one that is merely switched off. Where the difference matters, the tests compare
// object() with nullptr themselves.
bool active(const json& dump, const std::string& path) {
  const json* o = object(dump, path);
  return o && (*o)["activeInHierarchy"] == true;
}

// The ASSERT guards the reads below it, but it leaves just this helper: the calling test carries
// on after a missing object. Only x and y are compared, to within 0.001.
void expectAt(const json& dump, const std::string& path, double x, double y) {
  SCOPED_TRACE(path);
  const json* o = object(dump, path);
  ASSERT_NE(o, nullptr);
  EXPECT_NEAR((*o)["position"][0].get<double>(), x, 1e-3);
  EXPECT_NEAR((*o)["position"][1].get<double>(), y, 1e-3);
}

TEST(Play1bWalkthrough, EachToolInTurnThenTheFinish) {
  Player player("Play1b");
  {
    SCOPED_TRACE("the bottle is offered");
    // The times given to play follow the committed walkthrough's own timing, so moving a step in
    // that input means moving the checkpoints after it too.
    const json d = player.play(3.2);
    ASSERT_EQ(d["scene"], "Play1b");
    EXPECT_TRUE(usable(d, "FaceWash"));
    EXPECT_FALSE(active(d, "Shower"));
    EXPECT_FALSE(active(d, "Towel"));
    EXPECT_FALSE(usable(d, "Sponge"));
    EXPECT_EQ(activeNamed(d, "Smudge"), 4);
  }
  {
    SCOPED_TRACE("lathering the face");
    const json d = player.play(7);
    EXPECT_TRUE(active(d, "Washing"));
    EXPECT_FALSE(active(d, "FaceWash")) << "the action takes the bottle's place";
    EXPECT_TRUE(active(d, "Lather1"));
  }
  {
    SCOPED_TRACE("the bottle home, the shower usable");
    const json d = player.play(11.2);
    // nullptr is a stronger demand than an inactive object: the washing action has to be gone from
    // the scene, while the bottle it replaced is back and parked.
    EXPECT_EQ(object(d, "Washing"), nullptr);
    EXPECT_EQ(activeNamed(d, "Smudge"), 0) << "the wash took the dirt";
    EXPECT_TRUE(parked(d, "FaceWash"));
    expectAt(d, "FaceWash", -2.1, -3.45);
    EXPECT_TRUE(usable(d, "Shower"));
    // At 7 seconds just the first patch is required; by now all five must be up, which gives the
    // rinse checkpoint below something to remove.
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(active(d, "Lather" + std::to_string(i)));
  }
  {
    SCOPED_TRACE("rinsed: drops on the face, the towel usable");
    const json d = player.play(14.7);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(object(d, "Lather" + std::to_string(i)), nullptr);
    EXPECT_EQ(object(d, "Shower"), nullptr) << "the shower went home and made way for the towel";
    EXPECT_EQ(activeNamed(d, "WaterDrop"), 7);
    EXPECT_TRUE(usable(d, "Towel"));
    expectAt(d, "Towel", 2.1, -3.6);
    EXPECT_FALSE(usable(d, "Sponge"));
  }
  {
    SCOPED_TRACE("dried: the sponge usable");
    const json d = player.play(19.4);
    EXPECT_EQ(object(d, "Towel"), nullptr) << "the towel slid back and went";
    EXPECT_EQ(activeNamed(d, "WaterDrop"), 0);
    EXPECT_TRUE(usable(d, "Sponge"));
    EXPECT_TRUE(active(d, "Mud"));
  }
  {
    SCOPED_TRACE("finished");
    const json d = player.play(24.6);
    // The scene is asserted again because the lookups below are about Play1b's objects and would
    // mean nothing once the next control had moved the game on.
    ASSERT_EQ(d["scene"], "Play1b");
    EXPECT_EQ(object(d, "Mud"), nullptr);
    EXPECT_EQ(object(d, "Shadows"), nullptr);
    EXPECT_EQ(object(d, "Sponge"), nullptr);
    EXPECT_TRUE(active(d, "Shine"));
    EXPECT_TRUE(parked(d, "FaceWash"));
    EXPECT_EQ(object(d, "Shower"), nullptr);
    EXPECT_EQ((*object(d, "BtnNext"))["animatorEnabled"], true);
    EXPECT_TRUE(active(d, "FinishEffect"));
  }
}

TEST(Play1bWalkthrough, TheNextControlOpensLevelTwoAndTheStepsSoundInOrder) {
  Player player("Play1b");
  const json d = player.play(150);
  EXPECT_EQ(pref(d, "UnlockLevel2"), 1);
  const std::vector<std::string> scenes = scenesEntered(d);
  // ASSERT rather than EXPECT, since the two lines after it index the list and would read past its
  // end if the game had never left the first scene.
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], "Play1b");
  EXPECT_EQ(scenes[1], "Loading");
  EXPECT_TRUE(askedFor(d, "Play2"));

  // Entries are written as object:clip in the order heard, and the comparison is for the whole
  // list, so an extra, missing or swapped step fails the test.
  const std::vector<std::string> expected = {
      "BGScreen:sounds/open.wav",       "Narrator:sounds/voice_wash_face.ogg", "FaceWash:sounds/pop.wav",
      "Washing:sounds/bath_lather.wav", "Shower:sounds/pop.wav",               "Shower:sounds/bath_shower.wav",
      "BGScreen:cheer",                 "Towel:sounds/splash.wav",             "Towel:sounds/squeak.wav",
      "BGScreen:cheer",                 "Sponge:sounds/pop.wav",               "BGScreen:cheer",
      "BGScreen:sounds/fanfare.wav",    "FinishEffect/AllClean:sounds/voice_so_fresh.ogg"};
  EXPECT_EQ(stepsHeard(d, "sounds/voice_so_fresh.ogg"), expected);
}

// The back key while the child holds the running shower: the quit dialog opens and the game
// stands still, so no lather washes away; letting go during the pause still turns the water off.
TEST(Play1bWalkthrough, TheBackKeyPausesTheRinse) {
  Player player("Play1b");
  std::ifstream in(inputFor("Play1b"));
  const fs::path paused = player.folder() / "paused.input";
  std::ofstream out(paused);
  for (std::string line; std::getline(in, line);) {
    // rfind with position 0 is a starts-with test. The back key goes in just before the
    // walkthrough's own 11.90 step and the rest is copied unchanged, so the release of the shower
    // still arrives, now during the pause. If the walkthrough no longer has a step at 11.90, no
    // back key is written and the pause checks fail.
    if (line.rfind("at 11.90 ", 0) == 0) out << "at 11.90 back\n";
    out << line << "\n";
  }
  // The stream stays in scope until the test ends, so it has to be closed here for its buffered
  // last lines to reach the file before the player reads it.
  out.close();
  const json before = player.play(11.9, paused.string());
  const json d = player.play(16, paused.string());
  EXPECT_EQ(d["timeScale"], 0);
  EXPECT_TRUE(active(d, "DialogQuit"));
  int left = 0;
  for (int i = 1; i <= 5; ++i) {
    const std::string lather = "Lather" + std::to_string(i);
    // The bool adds 0 or 1. The count keeps the comparison below from passing for nothing: with
    // all five patches already washed away, before and after would agree without any pause.
    left += active(d, lather);
    EXPECT_EQ(active(d, lather), active(before, lather)) << lather;
  }
  EXPECT_GE(left, 1) << "paused before the rinse was done";
  EXPECT_FALSE(active(d, "Shower/Spray")) << "let go during the pause";
  // In the unpaused walkthrough the towel is already usable at 14.7, so its absence at 16 shows
  // that the rinse never completed.
  EXPECT_FALSE(active(d, "Towel"));
}

}  // namespace
}  // namespace pimble::walkthrough
