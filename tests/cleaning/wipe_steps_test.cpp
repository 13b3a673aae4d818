// The wipe-away family: how many contact steps each member needs for a mark, how marks fade
// only while touched, when a step completes and what its completion does.
#include <gtest/gtest.h>

#include <functional>

#include "care_scene.h"
#include "cleaning/chuabenh.h"
#include "cleaning/clear_tocroi.h"
#include "cleaning/clear_vunbanh.h"
#include "cleaning/clear_water.h"
#include "cleaning/khanmat.h"
#include "cleaning/lammomun.h"
#include "cleaning/nanmun.h"
#include "interaction/finish_screen.h"
#include "interaction/get_help_with_name.h"
#include "interaction/tween_manager.h"
#include "engine/animation/animation.h"

namespace pimble::testing {
namespace {

// A usable rubbing tool at the origin with one wipe component on it, and a next tool waiting.
struct RubScene : CareScene {
  Object* tool = nullptr;
  Object* nextTool = nullptr;
  std::unique_ptr<Object> stars = draft("Stars");  // an effect template

  RubScene() { nextTool = &adopt(toolDraft("NextTool", {2, -3, 0})); }

  template <class Step>
  Step& rub(const std::function<void(Step&)>& setUp = {}) {
    auto o = toolDraft("Tool", {});
    // The tool is drafted at the origin, on top of the marks, so its home has to be given
    // separately for the glide back to have somewhere to go.
    o->getComponent<DrapItem>()->positionDefaultToUse = {-2, -3, 0};
    Step& s = o->template addComponent<Step>();
    if (setUp) setUp(s);
    tool = &adopt(std::move(o));
    tool->getComponent<Collider2D>()->setEnabled(true);
    return s;
  }
  DrapItem* drap() const { return tool->getComponent<DrapItem>(); }
  ActiveToPlay* next() const { return nextTool->getComponent<ActiveToPlay>(); }
};

int stepsUntil(CareScene& s, const std::function<bool()>& done) {
  int steps = 0;
  // The condition is tested before each step, so a condition that already holds gives 0. The limit
  // of 500 turns a mark that never goes into a failed count instead of an endless loop.
  while (!done() && steps < 500) {
    s.step();
    ++steps;
  }
  return steps;
}

TEST(WipeSteps, ContactStepsThatTakeAMarkFromAlphaOne) {
  struct Case {
    const char* member;
    const char* markName;
    std::function<void(RubScene&)> add;
    int steps;
  };
  // The counts leave out the step that begins the contact. ClearWater, for example, takes 0.02 a
  // step, so 35 steps bring a mark to about 0.3 and the 36th removes it. Nanmun and ClearVunbanh
  // get no target name here because they find their marks without one.
  const Case cases[] = {
      {"ClearWater", "Drop", [](RubScene& s) { s.rub<ClearWater>([](ClearWater& c) { c.nameTarget = "Drop"; }); }, 36},
      {"Khanmat", "Drop", [](RubScene& s) { s.rub<Khanmat>([](Khanmat& c) { c.NameClean = "Drop"; }); }, 31},
      {"ClearTocroi", "Tangle", [](RubScene& s) { s.rub<ClearTocroi>([](ClearTocroi& c) { c.NameTarget = "Tangle"; }); }, 41},
      {"Nanmun", "Mun", [](RubScene& s) { s.rub<Nanmun>(); }, 61},
      {"Chuabenh", "Spot", [](RubScene& s) { s.rub<Chuabenh>([](Chuabenh& c) { c.NameTarget = "Spot"; }); }, 24},
      {"Lammomun", "Spot", [](RubScene& s) { s.rub<Lammomun>([](Lammomun& c) { c.nameTarget = "Spot"; }); }, 101},
      {"ClearVunbanh", "Vunthucan", [](RubScene& s) { s.rub<ClearVunbanh>(); }, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // A fresh scene for each member keeps the marks, tools and contacts of one case out of the
    // next.
    RubScene s;
    Object& mark = s.mark(c.markName, {});
    c.add(s);
    s.step();  // the contact begins; only a continuing contact fades
    ASSERT_EQ(CareScene::alpha(mark), 1.f);
    // A mark counts as taken when it is due for destruction or when it has been renamed to Vetdo.
    // Without the second test, a member that renames its mark would run on past the expected
    // count.
    EXPECT_EQ(stepsUntil(s, [&] { return mark.destroyPending() || mark.name() == "Vetdo"; }), c.steps);
  }
}

TEST(WipeSteps, MarksFadeOnlyWhileTouchedAndTogether) {
  RubScene s;
  Object& left = s.mark("Drop", {-0.3f, 0});
  Object& right = s.mark("Drop", {0.3f, 0});
  Object& apart = s.mark("Drop", {2, 0});
  s.rub<ClearWater>([](ClearWater& c) { c.nameTarget = "Drop"; });
  // One step begins the contact and ten fade, so each mark loses 10 times 0.02 and stands at 0.8.
  s.steps(11);
  // Both marks under the tool faded in each of the same ten contact steps.
  EXPECT_FLOAT_EQ(CareScene::alpha(left), 0.8f);
  EXPECT_FLOAT_EQ(CareScene::alpha(right), 0.8f);
  EXPECT_EQ(CareScene::alpha(apart), 1.f);

  // Lifted off, a half-faded mark keeps its alpha; back on, it goes on from there.
  s.tool->setLocalPosition({-3, 3, 0});
  s.steps(20);
  EXPECT_FLOAT_EQ(CareScene::alpha(left), 0.8f);
  s.tool->setLocalPosition({});
  // Coming back is a new contact, so its first step fades nothing and is left out of the count
  // that follows.
  s.step();
  // Ten of the 36 steps were spent before the tool was lifted, so 26 remain. A mark that had
  // recovered its alpha would need all 36.
  EXPECT_EQ(stepsUntil(s, [&] { return left.destroyPending(); }), 36 - 10);
}

TEST(WipeSteps, CompletionWaitsForATouchAndForEveryActiveMark) {
  {
    SCOPED_TRACE("never touched, no mark anywhere");
    RubScene s;
    s.rub<ClearWater>([](ClearWater& c) { c.nameTarget = "Drop"; });
    // Parent is set so that the missing touch is what keeps the step open, not an incomplete
    // setup.
    s.tool->getComponent<ClearWater>()->Parent = s.drap();
    s.run(3);
    EXPECT_TRUE(usable(*s.tool));
    EXPECT_TRUE(s.sounds().empty());
  }
  {
    SCOPED_TRACE("an untouched mark holds the step open until it is hidden");
    RubScene s;
    s.mark("Drop", {});
    Object& elsewhere = s.mark("Drop", {2, 2});
    s.rub<ClearWater>([](ClearWater& c) { c.nameTarget = "Drop"; });
    s.tool->getComponent<ClearWater>()->Parent = s.drap();
    // Both marks share a name, so the search returns the far one only once the touched one has
    // left the scene.
    ASSERT_TRUE(s.runUntil([&] { return s.t->find("Drop") == &elsewhere; }));
    s.run(1);
    EXPECT_TRUE(usable(*s.tool));
    // Hiding the mark is enough to complete the step, although the object still exists, because
    // only active marks hold it open.
    elsewhere.setActive(false);
    s.frame();
    EXPECT_FALSE(usable(*s.tool));
  }
}

TEST(ClearWater, CompletionCheersParksAndHandsOver) {
  for (const bool toGroup : {false, true}) {
    SCOPED_TRACE(toGroup ? "to the next group" : "to the next tool");
    RubScene s;
    Object& group = s.plain("GroupA");
    // The group is destroyed in one of the two passes, and a plain reference would then dangle.
    // The handle becomes empty instead and can be tested safely.
    const Handle<Object> groupStill = &group;  // the switch removes it
    Object& nextGroup = s.plain("GroupB");
    nextGroup.setActive(false);
    Object& spot = s.plain("EffectSpot", {1, 2, 0});
    s.mark("Drop", {});
    s.rub<ClearWater>([&](ClearWater& c) {
      c.nameTarget = "Drop";
      c.eff = s.stars.get();
      c.TransformEff = &spot;
      // Both the next tool and the next group are filled in on each pass, so FinishGr alone
      // decides which of them is used.
      c.NextItem = s.next();
      c.FinishGr = toGroup;
      c.CurrentGR = &group;
      c.NextGR = &nextGroup;
    });
    s.tool->getComponent<ClearWater>()->Parent = s.drap();

    ASSERT_TRUE(s.runUntil([&] { return !usable(*s.tool); }));
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/cheer_1.wav"});
    EXPECT_EQ(s.clonesAt("Stars", {1, 2}), 1);
    // The hand-over falls between 1.05 s and 1.15 s after completion, so neither target may have
    // changed at this point.
    s.run(1.05);
    EXPECT_FALSE(usable(*s.nextTool));
    EXPECT_FALSE(nextGroup.activeSelf());
    s.run(0.1);
    EXPECT_EQ(s.tool->position(), (Vec3{-2, -3, 0})) << "glided home";
    EXPECT_FALSE(usable(*s.tool)) << "and stays unusable";
    EXPECT_EQ(usable(*s.nextTool), !toGroup);
    EXPECT_EQ(!groupStill, toGroup);
    EXPECT_EQ(nextGroup.activeSelf(), toGroup);
  }
}

TEST(Khanmat, TheLastTowelFinishesTheSceneWithoutTheCheer) {
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "the scene's last towel" : "a towel with a next tool");
    RubScene s;
    Object& next = s.plain("Next");
    auto& pulse = next.addComponent<Animator>();
    pulse.setEnabled(false);
    auto& finish = s.plain("Finish").addComponent<FinishScreen>();
    finish.aniNext = &pulse;
    s.mark("Drop", {});
    // The towel is built by hand instead of through rub() because it needs a TweenManager and a
    // starting place at (2, -3) to slide back to.
    auto o = s.toolDraft("Towel", {2, -3, 0});
    auto& towel = o->addComponent<Khanmat>();
    towel.NameClean = "Drop";
    towel.IsFinishItem = last;
    towel.Finish = &finish;
    towel.NextItem = s.nextTool;
    towel.SoundPlay = s.screenSound;
    o->addComponent<TweenManager>().TimeMove = 1;
    Object& onFace = s.adopt(std::move(o));
    onFace.setLocalPosition({});  // dragged onto the face
    onFace.getComponent<Collider2D>()->setEnabled(true);

    ASSERT_TRUE(s.runUntil([&] { return !usable(onFace); }));
    EXPECT_EQ(s.sounds(), last ? std::vector<std::string>{"BGScreen:sounds/fanfare.wav"}
                               : std::vector<std::string>{"BGScreen:sounds/cheer_1.wav"});
    EXPECT_EQ(pulse.enabled(), last);
    EXPECT_EQ(usable(*s.nextTool), !last) << "at once, with no delay";
    // The slide takes the 1 s given in TimeMove, so 1.1 s covers it and the removal that follows.
    s.run(1.1);
    EXPECT_EQ(s.t->find("Towel"), nullptr) << "slid back to where it began and went";
  }
}

// A removed spot stays in the scene until the end of the frame, so a search by name could still
// find it. Renaming it first lets the helper pass over it and show the hint of a spot that is
// left.
TEST(Chuabenh, ASpotIsRenamedBeforeItGoesSoTheHintMovesOn) {
  RubScene s;
  Object& first = s.mark("Spot", {});
  Object& second = s.mark("Spot", {2, 2});
  // Each hint is a child of its own spot, so which hint becomes active tells which spot the helper
  // found.
  Object& firstHint = s.plain("Hint", {}, &first);
  Object& secondHint = s.plain("Hint", {}, &second);
  firstHint.setActive(false);
  secondHint.setActive(false);
  auto& help = s.plain("Helper").addComponent<GetHelpWithName>();
  help.nameTarget = "Spot";
  s.rub<Chuabenh>([&](Chuabenh& c) {
    c.NameTarget = "Spot";
    c.NextItem = s.next();
    c.GetHelp = &help;
  });
  s.tool->getComponent<Chuabenh>()->myDrap = s.drap();

  s.step();
  // 24 contact steps are what this member needs from alpha 1. No frame runs before the checks, so
  // the first spot still exists and its new name can be read.
  s.steps(24);
  ASSERT_TRUE(first.destroyPending());
  EXPECT_EQ(first.name(), "Mun_done");
  EXPECT_TRUE(secondHint.activeSelf()) << "the hint went to the spot still left";
  EXPECT_FALSE(firstHint.activeSelf());
  s.frame();
  EXPECT_TRUE(usable(*s.tool)) << "one spot is left";

  // Hidden by hand, so that if the last spot's removal wrongly showed a hint again, the check
  // below would catch it.
  secondHint.setActive(false);
  s.tool->setLocalPosition({2, 2, 0});
  s.step();
  stepsUntil(s, [&] { return second.destroyPending(); });
  EXPECT_FALSE(secondHint.activeSelf()) << "after the last spot no hint shows";
  ASSERT_TRUE(s.runUntil([&] { return !usable(*s.tool); }));
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/cheer_1.wav"});
  s.run(1.15);
  EXPECT_TRUE(usable(*s.nextTool));
}

}  // namespace
}  // namespace pimble::testing
