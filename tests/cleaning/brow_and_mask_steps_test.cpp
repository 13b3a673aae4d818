// The mask filled in under its tool, plucking stray brow hairs one at a time, and brushing the
// brows: how many contact steps or seconds each takes, what completes them, once, and what they
// hand over.
#include <gtest/gtest.h>

#include "care_scene.h"
#include "cleaning/clear_longmayroi.h"
#include "cleaning/creat_eff_longmay.h"
#include "cleaning/tomatla.h"
#include "interaction/tween_manager.h"

namespace pimble::testing {
namespace {

// A usable tool at the origin with a trigger box, a next tool, and an effect template.
struct BrowScene : CareScene {
  Object* tool = nullptr;
  Object* nextTool = nullptr;
  // The effect templates are never adopted into the scene, so counts by name find only clones. The
  // steps get raw pointers to them, so the fixture has to keep them alive while a step may still
  // use them.
  std::unique_ptr<Object> sparkle = draft("Sparkle");
  std::unique_ptr<Object> stars = draft("Stars");

  BrowScene() { nextTool = &adopt(toolDraft("NextTool", {2, -3, 0})); }
  template <class Step>
  Step& make(const std::function<void(Step&)>& setUp) {
    // Built outside the scene so that setUp fills the step's fields before adopt runs its creation
    // calls. The tool stands at the origin, over the marks, while its home is set to (-2, -3). The
    // reference s survives the move, since only the owning pointer moves.
    auto o = toolDraft("Tool", {}, {0.6f, 0.6f});
    o->getComponent<DrapItem>()->positionDefaultToUse = {-2, -3, 0};
    Step& s = o->template addComponent<Step>();
    setUp(s);
    tool = &adopt(std::move(o));
    tool->getComponent<Collider2D>()->setEnabled(true);
    return s;
  }
  int named(const std::string& name) const {
    int n = 0;
    // An object already marked for destruction counts as gone, so a hair can be checked in the
    // very step that removes it.
    for (Object* o : t.engine->allObjects()) n += o->name() == name && !o->destroyPending();
    return n;
  }
  size_t cheers() const { return soundCount("BGScreen:sounds/cheer_1.wav"); }
};

TEST(Tomatla, TheMaskFillsByAHundredthAStepAndCompletesOnceAtItsHundredAndFirst) {
  BrowScene s;
  // The mask hangs elsewhere; the area touched only shares its name.
  Object& mask = s.plain("Mask", {0, 3, 0});
  mask.addComponent<SpriteRenderer>().color.a = 0;
  s.mark("Mask", {0, 0});
  Object& nextPart = s.plain("PaintStep");
  nextPart.setActive(false);
  Tomatla& step = s.make<Tomatla>([&](Tomatla& t) {
    t.Target = &mask;
    t.effDone = s.stars.get();
    t.NextItem = &nextPart;
    t.SoundPlay = s.screenSound;
  });
  // Set after make, because s.tool is still null while setUp runs.
  step.Parent = s.tool;

  s.step();  // the contact begins
  int steps = 0;
  while (!step.done() && steps < 300) {
    s.step();
    ++steps;
  }
  // The step that begins the contact is not counted. A hundred steps of 0.01 bring the opacity
  // from 0 to about 1, and completion comes on the next. The cap of 300 turns a mask that never
  // completes into a failed check instead of an endless loop.
  EXPECT_EQ(steps, 101);
  EXPECT_EQ(s.clonesAt("Stars", {0, 3}), 1) << "at the mask";
  EXPECT_EQ(s.cheers(), 1u);
  EXPECT_FALSE(usable(*s.tool));
  s.tool->getComponent<Collider2D>()->setEnabled(true);  // touching on
  s.steps(20);
  EXPECT_EQ(s.clonesAt("Stars", {0, 3}), 1) << "complete once";
  EXPECT_EQ(s.cheers(), 1u);
  // 101 steps and 20 more at 0.01 each come to about 1.21, so the opacity is not clamped at 1.
  EXPECT_GT(CareScene::alpha(mask), 1.1f) << "it goes on rising";
  // The next part follows about a second after completion: still off at 0.9, on by 1.1.
  s.run(0.9);
  EXPECT_FALSE(nextPart.activeSelf());
  s.run(0.2);
  EXPECT_TRUE(nextPart.activeSelf());
}

TEST(ClearLongmayroi, AClusterOfHairsLosesOneEveryFourTenthsOfASecond) {
  for (const bool finishGroup : {false, true}) {
    SCOPED_TRACE(finishGroup ? "switches groups" : "hands over to the next tool");
    BrowScene s;
    for (int k = 0; k < 3; ++k) s.mark("Hair", {0.05f * k, 0});
    Object& group = s.plain("Brows");
    auto& slide = group.addComponent<TweenManager>();
    slide.posNew = {8, 0, 0};
    slide.TimeMove = 0.5f;
    Object& nextGroup = s.plain("Makeup");
    nextGroup.setActive(false);
    s.make<ClearLongmayroi>([&](ClearLongmayroi& c) {
      c.nameClear = "Hair";
      c.NextItem = s.nextTool->getComponent<ActiveToPlay>();
      c.eff = s.stars.get();
      c.TransformEff = &s.plain("StarsPlace", {0, 2, 0});
      c.effLongmayroi = s.sparkle.get();
      c.SoundPlay = s.screenSound;
      c.FinishGR = finishGroup;
      c.CurrentGR = &group;
      c.NextGR = &nextGroup;
    });
    s.tool->getComponent<ClearLongmayroi>()->drap = s.tool->getComponent<DrapItem>();
    // All three hairs are within the tool's reach from the start, so only the step's own rest
    // spaces them out. The checks fall at 0.2, 0.4, 0.55, 0.8 and 0.95 seconds, around removals
    // about 0.4 apart.
    s.run(0.2);
    EXPECT_EQ(s.named("Hair"), 2);
    s.run(0.2);
    EXPECT_EQ(s.named("Hair"), 2) << "resting";
    s.run(0.15);
    EXPECT_EQ(s.named("Hair"), 1);
    // Both sparkles stand exactly at the origin although the hairs are 0.05 apart, so they do not
    // take each hair's own position.
    EXPECT_EQ(s.clonesAt("Sparkle", {0, 0}), 2) << "each with its own effect";
    s.run(0.25);
    EXPECT_EQ(s.cheers(), 0u);
    s.run(0.15);
    EXPECT_EQ(s.named("Hair"), 0);
    EXPECT_EQ(s.cheers(), 1u);
    EXPECT_EQ(s.clonesAt("Stars", {0, 2}), 1);
    EXPECT_FALSE(usable(*s.tool));
    s.run(0.9);
    EXPECT_FALSE(usable(*s.nextTool) || nextGroup.activeSelf());
    s.run(0.4);
    // FinishGR picks one hand-over and rules out the other: the next tool when false, the next
    // group when true.
    EXPECT_EQ(usable(*s.nextTool), !finishGroup);
    EXPECT_EQ(nextGroup.activeSelf(), finishGroup);
    s.run(0.6);
    // When groups switch, the old one has had time for its 0.5-second slide and can no longer be
    // found; otherwise it stays.
    EXPECT_EQ(s.t->find("Brows") == nullptr, finishGroup);
  }
}

// The brow brush: its bristles, a part with their own collider in front of the tool, carry the
// step; the tool's DrapItem is on the tool.
struct BrushScene : BrowScene {
  Object* brows = nullptr;
  Object* bristles = nullptr;
  std::unique_ptr<Object> finishEffect = draft("Confetti", {0, 3, 0});

  // The make helper does not fit here, because it puts the step on the tool itself and this one
  // sits on a child.
  BrushScene() {
    brows = &mark("Brows", {0, 0});
    brows->setTag("longmay");
    auto o = toolDraft("Tool", {}, {0.6f, 0.6f});
    o->getComponent<DrapItem>()->positionDefaultToUse = {-2, -3, 0};
    Object& part = o->addChild("Bristles");
    part.addComponent<SpriteRenderer>().sortingOrder = 6;
    auto& box = part.addComponent<BoxCollider2D>();
    box.size = {0.5f, 0.3f};
    box.isTrigger = true;
    auto& brush = part.addComponent<CreatEffLongmay>();
    brush.effParticles = sparkle.get();
    brush.NextItem = nextTool->getComponent<ActiveToPlay>();
    brush.eff = finishEffect.get();
    tool = &adopt(std::move(o));
    tool->getComponent<Collider2D>()->setEnabled(true);
    bristles = tool->findChild("Bristles");
    brush.Parent = tool;
  }
};

TEST(CreatEffLongmay, StrayHairsGoAtTheFirstTouchAndTheBrushSparklesOnceASecond) {
  BrushScene s;
  // Out of the bristles' reach, this hair holds completion back while the sparkles are counted at
  // 0.5, 0.9 and 1.1 seconds.
  Object& far = s.mark("Longmayroi", {2, 2});
  s.mark("Longmayroi", {0.1f, 0});
  s.mark("Longmayroi", {-0.1f, 0});
  s.step();
  EXPECT_EQ(s.named("Longmayroi"), 1) << "both touched hairs in the step their contact began";
  s.run(0.5);
  EXPECT_EQ(s.clonesAt("Sparkle", {0, 0}), 1);
  s.run(0.4);
  EXPECT_EQ(s.clonesAt("Sparkle", {0, 0}), 1);
  s.run(0.2);
  EXPECT_EQ(s.clonesAt("Sparkle", {0, 0}), 2);
  EXPECT_FALSE(usable(*s.nextTool));

  // The last hair goes without being touched, so completion depends on none being left in the
  // scene, not on a contact. The next tool is usable within 0.1 seconds, without the wait of the
  // plucking step.
  s.engine().destroy(&far);
  s.run(0.1);
  EXPECT_EQ(s.cheers(), 1u);
  EXPECT_TRUE(usable(*s.nextTool));
  EXPECT_EQ(s.clonesAt("Confetti", {0, 3}), 1) << "where the template stands";
  EXPECT_FALSE(usable(*s.tool));
  EXPECT_FALSE(s.t->find("Bristles"));
  s.run(0.5);
  EXPECT_EQ(s.cheers(), 1u) << "gone, so it finishes once";
  EXPECT_EQ(s.clonesAt("Confetti", {0, 3}), 1);
}

TEST(CreatEffLongmay, LettingGoDuringAPauseWithNoHairLeftFinishesWithoutTheCheer) {
  BrushScene s;
  // The scene holds no hair and time stands still, so it is the release that finishes the step.
  // The confetti appears at once, but the next tool becomes usable only when time runs again.
  s.pause();
  s.down({0, 0});
  s.up({0, 0});
  EXPECT_EQ(s.cheers(), 0u);
  EXPECT_EQ(s.clonesAt("Confetti", {0, 3}), 1);
  EXPECT_FALSE(s.t->find("Bristles")) << "it finished and went";
  EXPECT_FALSE(usable(*s.tool));
  EXPECT_FALSE(usable(*s.nextTool));
  s.resume();
  s.frame();
  EXPECT_TRUE(usable(*s.nextTool)) << "the hand-over waits out the pause";
}

}  // namespace
}  // namespace pimble::testing
