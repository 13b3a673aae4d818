// Rinsing the foam away and the single-mark face wipe: bubbles shrink only while the water
// touches them, the rinse waits for the last one, each member hands over its own way, and the
// face wipe ends in the contact step that takes its first mark.
#include <gtest/gtest.h>

#include <functional>

#include "care_scene.h"
#include "cleaning/clear_bubble.h"
#include "cleaning/clear_bubble_screen2.h"
#include "cleaning/ruamat.h"
#include "interaction/soap_destroy.h"
#include "interaction/tween_manager.h"

namespace pimble::testing {
namespace {

// The shower is drafted at this point, so toolDraft stores it as the DrapItem's home. Moving the
// tool onto the face later does not change that home, which is why the slide back can be checked
// against this value.
constexpr Vec3 kShowerHome{2, -3, 0};

// Holds what the two rinsing steps act on when they complete. The towel and the drops start
// inactive, so finding them active proves the step switched them on. The splash remains a draft
// owned by the fixture, outside the scene, and must outlive the steps that point at it.
struct RinseScene : CareScene {
  Object* tool = nullptr;
  Object* nextTool = nullptr;
  Object* towel = nullptr;
  Object* hint = nullptr;
  Object* jet = nullptr;
  Object* drops = nullptr;
  Object* spot = nullptr;
  std::unique_ptr<Object> splash = draft("Splash");

  RinseScene() {
    nextTool = &adopt(toolDraft("NextTool", {-2, -3, 0}));
    towel = &plain("Towel", {0, -3, 0});
    towel->setActive(false);
    hint = &plain("RinseHint", {0, 1, 0});
    drops = &plain("Drops");
    drops->setActive(false);
    spot = &plain("EffectSpot", {0, 1.5f, 0});
  }

  // A bubble: tagged, with SoapDestroy and a trigger box, at `scale`.
  Object& bubble(Vec3 at, float scale = 1) {
    Object& b = plain("Bubble", at);
    // The steps look for foam by this tag, through TagClean, and not by the object's name. A
    // bubble without it would neither be rinsed nor hold the step open.
    b.setTag("Foam");
    b.setLocalScale({scale, scale, 1});
    b.addComponent<SpriteRenderer>();
    b.addComponent<SoapDestroy>();
    auto& box = b.addComponent<BoxCollider2D>();
    box.size = {0.4f, 0.4f};
    box.isTrigger = true;
    return b;
  }

  // The hand shower, held over the face at the origin, with one rinsing component on it.
  template <class Step>
  Step& shower(const std::function<void(Step&)>& setUp = {}) {
    auto o = toolDraft("Shower", kShowerHome);
    auto& slide = o->addComponent<TweenManager>();
    slide.TimeMove = 0.5f;
    jet = &o->addChild("Jet");
    Step& s = o->template addComponent<Step>();
    s.TagClean = "Foam";
    s.HelpTarget = hint;
    s.effDrap = jet;
    s.Parent = o->template getComponent<DrapItem>();
    s.SoundPlay = screenSound;
    // The caller's fields are filled in while the shower is still a draft, because adoption runs
    // the creation calls and these should find the component complete.
    if (setUp) setUp(s);
    tool = &adopt(std::move(o));
    tool->setLocalPosition({});
    // toolDraft leaves the collider off, so it is switched on here as if the tool's turn had come.
    // Without this the shower would touch no bubble and usable() would be false from the start.
    tool->getComponent<Collider2D>()->setEnabled(true);
    return s;
  }
  static float size(const Object& b) { return b.localScale().x; }
};

TEST(Rinse, ABubbleShrinksOnlyWhileTouchedAndANotchAFrameAtMost) {
  RinseScene s;
  Object& touched = s.bubble({}, 0.9f);
  Object& apart = s.bubble({2, 2}, 0.9f);
  s.shower<ClearBubble>();
  // At 50 physics steps a second, 0.1 s gives five contact reports before the bubble's single
  // frame update. The size still drops by one notch, 0.9 to 0.89, and not by five to 0.85.
  s.t->frame(0.1f);  // five physics steps in one frame
  ASSERT_EQ(s.t->time().stepsThisFrame, 5);
  EXPECT_FLOAT_EQ(RinseScene::size(touched), 0.89f);
  EXPECT_EQ(RinseScene::size(apart), 0.9f);
  EXPECT_FALSE(s.hint->activeSelf()) << "the hint goes at the first touch";

  // A shrink asked for in the step the water leaves is taken back before the bubble's frame.
  s.step();
  // The step before this move renews the request to shrink, and the step after it ends the
  // contact, which must clear IsDestroy. If the flag survived, the frames that follow would take
  // the bubble below 0.89.
  s.tool->setLocalPosition({-2, 2, 0});
  s.step();
  EXPECT_FALSE(touched.getComponent<SoapDestroy>()->IsDestroy);
  s.run(1);
  EXPECT_FLOAT_EQ(RinseScene::size(touched), 0.89f) << "left mid-way, it keeps its size";
}

// Runs both rinsing components, each with its optional fields set and then left null. A bare step
// must still complete, cheer and park the tool; just the effects that depend on those fields are
// missing.
TEST(Rinse, CompletesOnlyWhenNoBubbleIsLeftThenHandsOverItsOwnWay) {
  enum Member { Face, Hair };
  for (const Member member : {Face, Hair}) {
    for (const bool bare : {false, true}) {
      SCOPED_TRACE(std::string(member == Face ? "ClearBubble" : "ClearBubble_Screen2") + (bare ? ", bare" : ""));
      RinseScene s;
      s.bubble({}, 0.65f);
      s.bubble({2, 2}, 0.62f);  // untouched, and small
      if (member == Face) {
        s.shower<ClearBubble>([&](ClearBubble& c) {
          if (bare) return;
          c.grWater = s.drops;
          c.eff = s.splash.get();
          c.TransformEff = s.spot;
          c.Khanmat = s.towel;
        });
      } else {
        s.shower<ClearBubble_Screen2>([&](ClearBubble_Screen2& c) {
          if (bare) return;
          c.eff = s.splash.get();
          c.TransformEff = s.spot;
          c.NextItem = s.nextTool->getComponent<ActiveToPlay>();
        });
      }
      // The ClearBubble_Screen2 shower is destroyed after sliding home, which would leave the raw
      // pointer s.tool dangling. The handle turns false instead, so it can be tested after the
      // object is gone.
      const Handle<Object> tool = s.tool;
      s.run(1.5);
      EXPECT_TRUE(usable(*s.tool)) << "a small bubble still there holds the rinse open";
      EXPECT_TRUE(s.sounds().empty());

      // Moves the water to the remaining bubble at (2, 2). The wait ends in the first frame that
      // finds the tool parked, so the checks below see the state at completion, before any delayed
      // hand-over.
      s.tool->setLocalPosition({2, 2, 0});
      ASSERT_TRUE(s.runUntil([&] { return !usable(*s.tool); }));
      EXPECT_EQ(s.t->findWithTag("Foam"), nullptr) << "the last bubble went first";
      EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/cheer_1.wav"});
      EXPECT_FALSE(s.jet->activeSelf());
      EXPECT_EQ(s.clonesAt("Splash", {0, 1.5f}), bare ? 0 : 1);
      if (member == Face) {
        EXPECT_EQ(s.drops->activeSelf(), !bare) << "the face is wet at once";
        // 1.05 s and then 0.1 s more bracket the 1.1 s delay: the towel must still be hidden at
        // 1.05 s and shown by 1.15 s. The 0.5 s slide home is over by then too.
        s.run(1.05);
        EXPECT_FALSE(s.towel->activeSelf());
        s.run(0.1);
        EXPECT_EQ(s.towel->activeSelf(), !bare) << "the towel comes 1.1 s later";
        EXPECT_EQ(s.tool->position(), kShowerHome) << "slid back to where the scene put it";
        EXPECT_FALSE(usable(*s.tool)) << "and stays there unusable";
      } else {
        EXPECT_EQ(usable(*s.nextTool), !bare) << "in the frame of the completion";
        s.run(0.55);
        EXPECT_FALSE(tool) << "slid back and went";
      }
    }
  }
}

TEST(Rinse, NothingShrinksOrCompletesWhilePaused) {
  RinseScene s;
  Object& b = s.bubble({}, 0.61f);
  s.shower<ClearBubble>();
  s.step();  // touched once before the pause
  s.pause();
  // Sixty frames pass at time scale 0 with the water on the bubble, and the size must stay at
  // 0.61. The short wait after resuming shows that the pause held the rinse back and did not
  // cancel it.
  s.run(1);
  EXPECT_FLOAT_EQ(RinseScene::size(b), 0.61f);
  EXPECT_TRUE(usable(*s.tool));
  s.resume();
  ASSERT_TRUE(s.runUntil([&] { return !usable(*s.tool); }, 0.2));
}

// --- the face wipe -------------------------------------------------------------------------------

struct WipeScene : CareScene {
  Object* cloth = nullptr;
  Object* shadows = nullptr;
  Object* shine = nullptr;
  Object* finish = nullptr;
  std::unique_ptr<Object> sparkle = draft("Sparkle");

  WipeScene() {
    shadows = &plain("Shadows");
    shine = &plain("Shine");
    shine->setActive(false);
    finish = &plain("Finish");
    finish->setActive(false);
  }

  // The wiping part of the cloth has its own collider, which parking the cloth leaves on.
  Ruamat& wipe(bool bare) {
    auto o = toolDraft("Cloth", {2, -3, 0});
    o->addComponent<TweenManager>().TimeMove = 0.5f;
    // Since the pad is a child with its own collider, contacts can go on after the cloth is
    // parked. The wipe therefore has to remember that it has completed and cannot rely on the
    // cloth's collider being off.
    Object& pad = o->addChild("Pad");
    auto& box = pad.addComponent<BoxCollider2D>();
    box.size = {1, 1};
    box.isTrigger = true;
    auto& r = pad.addComponent<Ruamat>();
    r.nameClean = "Smudge";
    r.SoundPlay = screenSound;
    r.EffDone = sparkle.get();
    r.grWater = shine;
    if (!bare) {
      r.Quangtham = shadows;
      r.NextItem = finish;
    }
    cloth = &adopt(std::move(o));
    r.Parent = cloth;
    cloth->setLocalPosition({});
    cloth->getComponent<Collider2D>()->setEnabled(true);
    return r;
  }
};

TEST(Ruamat, CompletesInTheContactStepThatTakesItsFirstMark) {
  for (const bool bare : {false, true}) {
    SCOPED_TRACE(bare ? "no shadows and no next object" : "all set");
    WipeScene s;
    Object& mark = s.mark("Smudge", {0.2f, 0});
    Object& other = s.mark("Smudge", {2.5f, 2});
    Ruamat& r = s.wipe(bare);
    // Both objects may be destroyed during the test, so they are held by handle. The cloth goes
    // after its slide, and the shadows are marked for destruction at completion unless the wipe is
    // bare.
    const Handle<Object> cloth = s.cloth, shadows = s.shadows;
    s.step();  // the contact begins
    int steps = 0;
    // The step that begins the contact is left out, so the count is of contact steps alone. The
    // cap of 100 keeps a wipe that never completes from hanging the test; the count then fails the
    // check for 61.
    while (!r.completed() && steps < 100) {
      s.step();
      ++steps;
    }
    EXPECT_EQ(steps, 61);
    // All within that step, before any frame.
    EXPECT_TRUE(mark.destroyPending());
    EXPECT_TRUE(other.activeSelf()) << "other marks are left as they are";
    EXPECT_EQ(CareScene::alpha(other), 1.f);
    EXPECT_TRUE(s.shine->activeSelf());
    EXPECT_EQ(shadows->destroyPending(), !bare);
    EXPECT_EQ(s.finish->activeSelf(), !bare);
    EXPECT_EQ(s.clonesAt("Sparkle", {0.2f, 0}), 1) << "at the mark";
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"BGScreen:sounds/cheer_1.wav"});
    EXPECT_FALSE(usable(*s.cloth));
    s.run(0.55);
    EXPECT_FALSE(cloth) << "slid back and went";
  }
}

// Both marks start at full opacity and are touched from the same step, so they reach the limit
// together. Whichever contact is handled first completes the wipe, and the second must be ignored.
TEST(Ruamat, TwoMarksCrossingInOneStepCompleteOnce) {
  WipeScene s;
  Object& left = s.mark("Smudge", {-0.2f, 0});
  Object& right = s.mark("Smudge", {0.2f, 0});
  Ruamat& r = s.wipe(false);
  s.step();
  s.steps(61);
  ASSERT_TRUE(r.completed());
  // The order in which the physics reports the two contacts is not fixed here, so the checks add
  // up both sides and accept either mark as the one that went.
  EXPECT_EQ(left.destroyPending() + right.destroyPending(), 1) << "the first to cross goes";
  EXPECT_EQ(s.clonesAt("Sparkle", {-0.2f, 0}) + s.clonesAt("Sparkle", {0.2f, 0}), 1);
  EXPECT_EQ(s.sounds().size(), 1u);
}

}  // namespace
}  // namespace pimble::testing
