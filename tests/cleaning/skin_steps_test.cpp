// The skin steps that are not plain wipes: the ointment rubbed in by the finger alone, the
// powder puff's 5 s of contact, and the freckle step that ends with its first mark.
#include <gtest/gtest.h>

#include "care_scene.h"
#include "cleaning/clear_tannhan.h"
#include "cleaning/drap_phan.h"
#include "cleaning/drap_thuoc.h"
#include "interaction/finish_screen.h"
#include "engine/animation/animation.h"

namespace pimble::testing {
namespace {

// A dab of ointment at (1, 1), 1 unit across, spread to `scale`, its hint shown, its collider on
// (the step is current), and a next tool waiting.
struct OintmentScene : CareScene {
  Object* dab = nullptr;
  Object* hint = nullptr;
  Object* nextTool = nullptr;
  // The draft stays outside the scene as a template owned by this fixture. The tests look for its
  // clones at (1, 2), the position given here.
  std::unique_ptr<Object> sparkles = draft("Sparkles", {1, 2, 0});

  explicit OintmentScene(float scale = 0.5f) {
    hint = &plain("RubHint", {1, 1.5f});
    nextTool = &adopt(toolDraft("NextTool", {2, -3, 0}));
    auto o = draft("Ointment", {1, 1, 0});
    o->setLocalScale({scale, scale, 0.7f});
    o->addComponent<SpriteRenderer>();
    auto& box = o->addComponent<BoxCollider2D>();
    // The collider's size is local and gets multiplied by the object's scale, so a dab at 0.5
    // needs a size of 2 to be 1 unit wide. Without the division, the rub points at 0.95 and 1.05
    // would still hit, but the touch area would change with the starting scale.
    box.size = {1 / scale, 1 / scale};  // 1 unit across in the world at the start
    box.isTrigger = true;
    auto& rub = o->addComponent<DrapThuoc>();
    rub.Help = hint;
    rub.particles = sparkles.get();
    rub.NextControl = nextTool->getComponent<ActiveToPlay>();
    dab = &adopt(std::move(o));
  }
  float scaleX() const { return dab->localScale().x; }
  float alpha() const { return CareScene::alpha(*dab); }
  // Rubs counted so far while spreading from 0.5.
  int spreads() const { return static_cast<int>(std::lround((scaleX() - 0.5f) / 0.01f)); }
  // A finger moving back and forth over the ointment for n frames, starting at `from`.
  void rubFrames(int n, Vec2 from = {1, 1}) {
    // Each frame lands 0.1 away from the one before, so no two frames in a row repeat a point, and
    // a repeated point would count as a still finger. The swing of 0.05 keeps the finger well
    // inside the 1-unit dab.
    for (int i = 0; i < n; ++i) move({from.x + (i % 2 ? 0.05f : -0.05f), from.y});
  }
};

// Follows the rub counter through one touch. A rub needs two different points, so steady movement
// gives one rub for two frames, and leaving the ointment neither counts nor loses the point
// already recorded.
TEST(DrapThuoc, ARubCountsOnTheSecondPointAndNeverForAStillFinger) {
  OintmentScene s;
  s.down({1, 1});
  EXPECT_EQ(s.spreads(), 0) << "the first frame records the point twice";
  EXPECT_TRUE(s.hint->activeSelf());
  for (int i = 0; i < 30; ++i) s.frame();
  EXPECT_EQ(s.spreads(), 0) << "a still finger counts nothing";

  s.move({1.1f, 1});
  EXPECT_EQ(s.spreads(), 1);
  EXPECT_FALSE(s.hint->activeSelf()) << "hidden while rubbing";
  // The move before this made the first rub, so 20 more frames at two frames a rub add 10 and
  // bring the total to 11.
  s.rubFrames(20);
  EXPECT_EQ(s.spreads(), 11) << "steady movement counts every second frame";

  // Armed, then away from the ointment: the first frame back counts at once.
  s.move({1, 1.2f});
  // Both points lie far outside the ointment. They differ from each other, so the unchanged count
  // comes from the place and not from a still finger.
  s.move({-2, -2});
  s.move({-2.2f, -2});
  EXPECT_EQ(s.spreads(), 11);
  s.move({1, 1.3f});
  EXPECT_EQ(s.spreads(), 12);

  // A release anywhere shows the hint again.
  s.up({-2, 3});
  EXPECT_TRUE(s.hint->activeSelf());
}

TEST(DrapThuoc, NothingCountsWhileTheColliderIsOffOrTheGameIsPaused) {
  OintmentScene s;
  s.dab->getComponent<Collider2D>()->setEnabled(false);
  s.down({1, 1});
  s.rubFrames(20);
  EXPECT_EQ(s.spreads(), 0);
  // Nothing was rubbed, so the hint is still showing. It is hidden by hand here, otherwise the
  // check after the release would pass even if the release did nothing.
  s.hint->setActive(false);
  s.up({1, 1});
  EXPECT_TRUE(s.hint->activeSelf()) << "the release shows the hint even before the step is current";

  s.dab->getComponent<Collider2D>()->setEnabled(true);
  s.pause();
  s.down({1, 1});
  s.rubFrames(20);
  // Hidden by hand again, this time to prove the opposite: with the game paused, the release must
  // leave the hint hidden.
  s.hint->setActive(false);
  s.up({1, 1});
  EXPECT_EQ(s.spreads(), 0);
  EXPECT_FALSE(s.hint->activeSelf()) << "no release is heard during the pause";
}

// Walks through both phases by counting rubs at two frames each. The scale grows by 0.01 a rub
// until it is no longer below 1, and only then does the alpha start to fall.
TEST(DrapThuoc, SpreadsToFullSizeThenSoaksInThenEndsOnce) {
  OintmentScene s(0.8f);
  s.down({1, 1});
  s.rubFrames(2 * 20);
  EXPECT_LT(s.scaleX(), 1.f) << "in single precision, 20 rubs from 0.8 leave it a hair short";
  // One more rub is needed because the rounded sum of 0.8 and twenty times 0.01 is still under 1.
  // That 21st rub therefore overshoots to 1.01, where the scale stays.
  s.rubFrames(2);
  EXPECT_NEAR(s.scaleX(), 1.01f, 1e-5);
  EXPECT_NEAR(s.dab->localScale().y, 1.01f, 1e-5);
  EXPECT_EQ(s.dab->localScale().z, 0.7f) << "the depth scale stays";
  EXPECT_EQ(s.alpha(), 1.f) << "no soaking while spreading";

  // 71 rubs at 0.01 each take the alpha from 1 to 0.29 and the step is still open. The next rub,
  // the 72nd, ends it.
  s.rubFrames(2 * 71);
  EXPECT_NEAR(s.alpha(), 0.29f, 1e-4);
  EXPECT_NEAR(s.scaleX(), 1.01f, 1e-5);
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_FALSE(usable(*s.nextTool));

  s.rubFrames(2);
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/cheer_1.wav"});
  EXPECT_EQ(s.clonesAt("Sparkles", {1, 2}), 1);
  EXPECT_TRUE(usable(*s.nextTool));
  EXPECT_EQ(s.t->find("Ointment"), nullptr);
  EXPECT_EQ(s.t->find("RubHint"), nullptr);
  // The finger goes on moving after the dab and its hint are gone, so a second ending would show
  // up as a second clone.
  s.rubFrames(10);
  EXPECT_EQ(s.clonesAt("Sparkles", {1, 2}), 1) << "the end happens once";
}

// A powder puff on its own DrapItem, a target area and another collider beside it.
struct PowderScene : CareScene {
  Object* puff = nullptr;
  Object* cloud = nullptr;
  Object* area = nullptr;
  Object* elsewhere = nullptr;
  Animator* next = nullptr;
  DrapPhan* phan = nullptr;

  PowderScene() {
    area = &plain("Tummy", {0, 0});
    area->addComponent<BoxCollider2D>().size = {1, 1};
    elsewhere = &plain("Arm", {3, 0});
    elsewhere->addComponent<BoxCollider2D>().size = {1, 1};
    cloud = &plain("PowderCloud");
    cloud->setActive(false);
    Object& button = plain("Next");
    next = &button.addComponent<Animator>();
    // The Animator starts disabled so that its being enabled can serve as the sign that the finish
    // screen was reached.
    next->setEnabled(false);
    auto& finish = plain("Finish").addComponent<FinishScreen>();
    finish.aniNext = next;
    auto o = toolDraft("Puff", {0, -3, 0});
    phan = &o->addComponent<DrapPhan>();
    phan->Target = area->getComponent<Collider2D>();
    phan->ControlFinish = &finish;
    phan->effPhan = cloud;
    puff = &adopt(std::move(o));
    puff->getComponent<Collider2D>()->setEnabled(true);
  }
  // Moves the puff directly, without a finger, so contact depends only on which collider it
  // overlaps when the physics steps run.
  void at(Vec2 p) { puff->setLocalPosition({p.x, p.y, 0}); }
};

// Contact time adds up over separate touches: 3 s, then a gap, then 1.9 s make 4.9 s and the scene
// is still open. Another 0.3 s passes the 5 s mark.
TEST(DrapPhan, FiveSecondsOfContactInAllFinishTheScene) {
  PowderScene s;
  s.at({3, 0});
  s.run(2);
  EXPECT_EQ(s.phan->contactSeconds(), 0.f) << "another collider changes nothing";
  EXPECT_FALSE(s.cloud->activeSelf());

  s.at({0, 0});
  s.run(3);
  EXPECT_TRUE(s.cloud->activeSelf()) << "the powder shows while the puff touches";
  EXPECT_NEAR(s.phan->contactSeconds(), 3, 0.03);
  s.at({0, -3});
  s.run(1);
  EXPECT_FALSE(s.cloud->activeSelf()) << "lifted, the powder stops";

  s.pause();
  // The puff is put on the target during the pause and left there for 5 s, long enough to finish
  // the scene by itself if paused time counted.
  s.at({0, 0});
  s.run(5);
  EXPECT_NEAR(s.phan->contactSeconds(), 3, 0.03) << "no contact time during a pause";
  s.resume();
  s.run(1.9);
  EXPECT_FALSE(s.next->enabled());
  EXPECT_TRUE(usable(*s.puff));
  s.run(0.3);
  EXPECT_TRUE(s.next->enabled()) << "finished 2 s into the second touch";
  EXPECT_FALSE(usable(*s.puff)) << "parked";
  EXPECT_FALSE(s.cloud->activeSelf());
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/fanfare.wav"});
}

struct FreckleScene : CareScene {
  Object* sponge = nullptr;
  Object* nextTool = nullptr;
  std::unique_ptr<Object> stars = draft("Stars", {0, 2, 0});

  FreckleScene() {
    nextTool = &adopt(toolDraft("NextTool", {2, -3, 0}));
    auto o = toolDraft("Sponge", {-2, -3, 0});
    auto& step = o->addComponent<ClearTannhan>();
    step.nameTarget = "Freckles";
    step.NextItem = nextTool->getComponent<ActiveToPlay>();
    step.eff = stars.get();
    step.audioClean = clip("sounds/rub.wav", 0.3f);
    sponge = &adopt(std::move(o));
    step.Parent = sponge->getComponent<DrapItem>();
    sponge->getComponent<Collider2D>()->setEnabled(true);
    // Moved only after adoption, so the sponge starts on the face while its draft position remains
    // (-2, -3).
    sponge->setLocalPosition({});
  }
};

// The counts fit a loss of 0.005 a contact step down to a limit of 0.3: 140 steps take 0.7 and
// leave the mark in place, and the 141st takes it below.
TEST(ClearTannhan, TheFirstMarkToGoCompletesTheStepInThatContactStep) {
  FreckleScene s;
  Object& first = s.mark("Freckles", {0.2f, 0});
  // Starting at 1.2, this mark is still far from gone when the first one goes. That shows the step
  // does not wait for every touched mark.
  Object& other = s.mark("Freckles", {0.3f, 0}, 1.2f);  // fades alongside, more to go
  Object& apart = s.mark("Freckles", {2, 2});
  s.step();
  s.steps(140);
  EXPECT_FALSE(first.destroyPending());
  EXPECT_TRUE(usable(*s.sponge));
  s.step();  // the 141st
  EXPECT_TRUE(first.destroyPending());
  EXPECT_FALSE(usable(*s.sponge)) << "completed in the contact step, with no frame between";
  EXPECT_EQ(s.clonesAt("Stars", {0, 2}), 1);
  EXPECT_FALSE(s.sponge->getComponent<AudioSource>()->isPlaying()) << "the rub sound stopped";
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 1u);
  EXPECT_FALSE(other.destroyPending());
  EXPECT_EQ(CareScene::alpha(apart), 1.f);

  // The two waits bracket the hand-over: not yet at 0.95 s after completion, done by 1.05 s.
  s.run(0.95);
  EXPECT_FALSE(usable(*s.nextTool));
  s.run(0.1);
  EXPECT_TRUE(usable(*s.nextTool));
  EXPECT_TRUE(other.activeSelf()) << "the other marks stay as they are";
}

TEST(ClearTannhan, WithSoundOffItIsSilentAndStillHandsOver) {
  FreckleScene s;
  // A stored value of 1 turns the sound off here, the reverse of what the key's name suggests.
  s.t->prefs().setInt("IsSound", 1);
  Object& mark = s.mark("Freckles", {}, 0.32f);
  // The first of the six steps only begins the contact, and the other five fade the mark from 0.32
  // until it goes.
  s.steps(6);
  EXPECT_TRUE(mark.destroyPending());
  s.run(1.1);
  EXPECT_TRUE(usable(*s.nextTool));
  EXPECT_TRUE(s.sounds().empty());
}

TEST(ClearTannhan, APausedContactStepDoesNothing) {
  FreckleScene s;
  // The alpha is chosen so that a single contact step removes the mark. Any one of the five paused
  // steps would be noticed if it did its work.
  Object& mark = s.mark("Freckles", {}, 0.301f);
  s.step();
  s.pause();
  s.steps(5);
  EXPECT_EQ(CareScene::alpha(mark), 0.301f);
  EXPECT_TRUE(s.sounds().empty());
  s.resume();
  s.step();
  EXPECT_TRUE(mark.destroyPending());
}

}  // namespace
}  // namespace pimble::testing
