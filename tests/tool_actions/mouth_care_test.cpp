// Brushing and rinsing: the hand-offs at the mouth, the brushing's foam and finish times, the
// rinse, which tool may start its action while gliding home, and the pause.
#include <gtest/gtest.h>

#include "cleaning/care_scene.h"
#include "tool_actions/action_danhrang.h"
#include "tool_actions/action_sucmieng.h"
#include "tool_actions/check_action_danhrang.h"
#include "tool_actions/drap_cocnuoc.h"

namespace pimble::testing {
namespace {

// A tool carried to the mouth is switched off and a separate, so far inactive action object is
// switched on in its place. That object runs its timed step, brings the tool back, makes the next
// one usable and removes itself. Brushing and rinsing share the foam: the first shows it and the
// second removes it, so they have to run in that order. The tests measure times from the moment an
// action object becomes active and keep handles to objects that will be gone by the end.
constexpr Vec2 kBrushHome{-2, -3}, kCupHome{2, -3};
constexpr float kHeadAbove = 0.8f;  // the brush head sits this far above the finger

// The constructor builds from the far end of the chain: towel and cup come before the brushing and
// rinsing objects that hand over to them. These raw pointers are fine for objects that stay, but
// the action objects and the foam get destroyed during a test.
struct MouthScene : CareScene {
  Object* mouth;
  BoxCollider2D* mouthArea;
  Object* foam;
  Object* brush;
  Object* brushing;
  Object* cup;
  Object* rinsing;
  Object* towel;
  std::unique_ptr<Object> stars = draft("Stars");

  MouthScene() {
    mouth = &plain("Mouth", {0, 1, 0});
    mouth->addComponent<SpriteRenderer>().sprite = sprite("art/baby/mouth_rest.svg");
    mouthArea = &mouth->addComponent<BoxCollider2D>();
    mouthArea->size = {1, 0.6f};
    foam = &plain("Foam", {0, 1, 0});
    foam->setActive(false);
    towel = &adopt(toolDraft("Towel", {0, -3, 0}));

    auto c = toolDraft("Cup", {kCupHome.x, kCupHome.y, 0}, {1, 1.2f});
    auto& rim = c->addComponent<DrapCocnuoc>();
    rim.Target = mouthArea;
    rim.MouthRender = mouth->getComponent<SpriteRenderer>();
    rim.imgMouthDf = sprite("art/baby/mouth_rest.svg");
    cup = &adopt(std::move(c));

    auto b = toolDraft("Toothbrush", {kBrushHome.x, kBrushHome.y, 0}, {0.6f, 2});
    // The mouth check and its trigger box sit on this child, not on the toothbrush, so the
    // bristles have to reach the mouth. For the head to be at y 1 the finger goes to 1 - 0.8 =
    // 0.2.
    Object& head = b->addChild("Head");
    head.setLocalPosition({0, kHeadAbove, 0});
    auto& headBox = head.addComponent<BoxCollider2D>();
    headBox.size = {0.5f, 0.4f};
    headBox.isTrigger = true;
    auto& check = head.addComponent<CheckActionDanhrang>();
    check.Target = mouthArea;
    check.MouthRender = mouth->getComponent<SpriteRenderer>();
    check.imgMouth = sprite("art/baby/mouth_brush.svg");
    brush = &adopt(std::move(b));

    auto a = draft("Brushing", {0, 1, 0});
    // Switched off before the scene takes it over, because becoming active is what starts the
    // step.
    a->setActive(false);
    a->addComponent<AudioSource>();
    auto& brushAction = a->addComponent<ActionDanhrang>();
    brushAction.effBot = foam;
    brushAction.audioeff = clip("sounds/brush.wav", 1);
    brushAction.Banchai = brush;
    brushAction.Coc = cup->getComponent<ActiveToPlay>();
    brushAction.eff = stars.get();
    brushAction.EffPos = mouth;
    brushAction.SoundPlay = screenSound;
    brushing = &adopt(std::move(a));
    // These links can be made only now, after both the toothbrush and its action object have been
    // built.
    check.ActionDanhrang = brushing;
    check.Parent = brush;

    auto r = draft("Rinsing", {0, 1, 0});
    r->setActive(false);
    r->addComponent<AudioSource>();
    auto& rinse = r->addComponent<ActionSucmieng>();
    rinse.effBot = foam;
    rinse.audioeff = clip("sounds/water.wav", 1);
    rinse.Coc = cup;
    rinse.NextItem = towel->getComponent<ActiveToPlay>();
    rinse.eff = stars.get();
    rinse.EffPos = mouth;
    rinse.SoundPlay = screenSound;
    rinsing = &adopt(std::move(r));
    rim.Action = rinsing;
    frame();
  }

  std::string mouthLook() const { return mouth->getComponent<SpriteRenderer>()->sprite->name; }
  // Takes a usable tool from its home to `to` and keeps holding it.
  void carry(Object& tool, Vec2 from, Vec2 to) {
    // Makes the tool usable directly, so a test can start with either one without playing the step
    // before it.
    tool.getComponent<ActiveToPlay>()->Active();
    down(from);
    move(to);
  }
  // Frames until `done`, at most `seconds`; the game time it took, or -1.
  double timeUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame, so one that already holds gives 0. At 60 frames a
    // second a limit of 0.2 s allows 12 frames. The -1 for a timeout fails both the not-below-0
    // checks and the near checks.
    const double start = t->time().time;
    for (int i = 0; i < seconds * 60 && !done(); ++i) frame();
    return done() ? t->time().time - start : -1;
  }
  // Handle-based, since the action objects remove themselves.
  static bool gone(const Handle<Object>& o) { return !o || o->destroyPending(); }
};

TEST(MouthCare, BrushingThenRinsing) {
  MouthScene s;
  // Taken at the start because s.brushing, s.rinsing and s.foam would dangle once those objects
  // are destroyed.
  const Handle<Object> brushing = s.brushing, rinsing = s.rinsing, foam = s.foam;
  s.carry(*s.brush, kBrushHome, {0, 1 - kHeadAbove});
  ASSERT_GE(s.timeUntil([&] { return s.brushing->activeSelf(); }, 0.2), 0);
  EXPECT_FALSE(s.brush->activeSelf()) << "the action takes the toothbrush's place";
  EXPECT_EQ(s.mouthLook(), "art/baby/mouth_brush.svg");
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"Brushing:sounds/brush.wav"});
  s.up({0, 1 - kHeadAbove});

  // The tolerance of 0.02 s is a little over one frame, 1/60 = 0.017 s, as the condition is seen
  // only at frame ends.
  EXPECT_NEAR(s.timeUntil([&] { return s.foam->activeSelf(); }, 3), 2, 0.02);
  // Timed from the foam's appearance, not from the start, so the whole brushing lasts 2 + 3 = 5 s.
  EXPECT_NEAR(s.timeUntil([&] { return MouthScene::gone(brushing); }, 4), 3, 0.02);
  EXPECT_TRUE(s.brush->activeSelf());
  EXPECT_FALSE(usable(*s.brush));
  EXPECT_TRUE(usable(*s.cup));
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 1u);
  EXPECT_EQ(s.clonesAt("Stars", {0, 1}), 1);
  s.run(1.1);
  EXPECT_EQ(s.brush->position().xy(), kBrushHome) << "glided home";
  EXPECT_FALSE(usable(*s.brush)) << "and stays unusable";
  EXPECT_TRUE(s.foam->activeSelf()) << "the foam waits for the rinse";

  s.carry(*s.cup, kCupHome, {0, 1});
  ASSERT_GE(s.timeUntil([&] { return s.rinsing->activeSelf(); }, 0.2), 0);
  EXPECT_FALSE(s.cup->activeSelf());
  EXPECT_EQ(s.mouthLook(), "art/baby/mouth_rest.svg");
  EXPECT_EQ(s.soundCount("Rinsing:sounds/water.wav"), 1u);
  s.up({0, 1});
  // The rinse is timed from its own activation and lasts 3 s in all.
  EXPECT_NEAR(s.timeUntil([&] { return MouthScene::gone(rinsing); }, 4), 3, 0.02);
  EXPECT_TRUE(MouthScene::gone(foam));
  EXPECT_TRUE(s.cup->activeSelf());
  EXPECT_FALSE(usable(*s.cup));
  EXPECT_TRUE(usable(*s.towel));
  // Sound and star counts run over the whole test, so two means one for each step.
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 2u);
  EXPECT_EQ(s.clonesAt("Stars", {0, 1}), 2);
}

TEST(MouthCare, OnlyTheToothbrushActsWhileGlidingHome) {
  struct Case {
    const char* tool;
    bool acts;
  };
  for (const Case c : {Case{"Toothbrush", true}, Case{"Cup", false}}) {
    SCOPED_TRACE(c.tool);
    MouthScene s;
    const bool isBrush = std::string(c.tool) == "Toothbrush";
    Object& tool = isBrush ? *s.brush : *s.cup;
    const Vec2 home = isBrush ? kBrushHome : kCupHome;
    // Let go past the mouth, so the way home crosses it.
    const Vec2 past{-home.x, 1 - (isBrush ? kHeadAbove : 0) + 3};
    s.carry(tool, home, past);
    s.up(past);
    // Long enough for the whole glide of about a second, so the cup has passed the mouth and is
    // back without acting.
    s.run(1.2);
    Object& action = isBrush ? *s.brushing : *s.rinsing;
    EXPECT_EQ(action.activeSelf(), c.acts);
    EXPECT_EQ(tool.activeSelf(), !c.acts);
    if (!c.acts) continue;
    // The interrupted glide does not come back to make the toothbrush usable after its step.
    s.run(6.2);
    EXPECT_EQ(tool.position().xy(), home);
    EXPECT_FALSE(usable(tool));
    EXPECT_TRUE(usable(*s.cup));
  }
}

// Counts played time alone: 1 s before the pause and 0.9 s after give 1.9 s, short of the foam at
// 2 s. The later runs reach 2.1, 4.9 and 5.1 s, which bracket the finish at 5 s.
TEST(MouthCare, APauseDelaysTheFoamAndTheFinish) {
  MouthScene s;
  const Handle<Object> brushing = s.brushing;
  s.carry(*s.brush, kBrushHome, {0, 1 - kHeadAbove});
  ASSERT_GE(s.timeUntil([&] { return s.brushing->activeSelf(); }, 0.2), 0);
  s.run(1);
  s.pause();
  s.run(3);
  s.resume();
  s.run(0.9);
  EXPECT_FALSE(s.foam->activeSelf()) << "4.9 s in, 1.9 s of them played";
  s.run(0.2);
  EXPECT_TRUE(s.foam->activeSelf());
  s.run(2.8);
  EXPECT_FALSE(MouthScene::gone(brushing)) << "7.9 s in";
  s.run(0.2);
  EXPECT_TRUE(MouthScene::gone(brushing));
  EXPECT_TRUE(usable(*s.cup));
}

}  // namespace
}  // namespace pimble::testing
