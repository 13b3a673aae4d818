// The cream jar pinned on the face with its animation, the two cucumber tools on the eyes and
// the nose-spot tool: what each drop starts, when each step ends and what it hands over.
#include <gtest/gtest.h>

#include "cleaning/care_scene.h"
#include "interaction/finish_screen.h"
#include "interaction/tween_manager.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_data.h"
#include "tool_actions/drap_cucumber.h"
#include "tool_actions/drap_hop_kem.h"
#include "tool_actions/duachuot.h"
#include "tool_actions/trimun_mui.h"

namespace pimble::testing {
namespace {

// Where a tool of these scenes is placed, and so also where a drag has to press to pick it up.
constexpr Vec2 kHome{-2, -3};

// A usable tool at kHome carrying component T, and a next tool waiting.
template <class T>
struct ToolScene : CareScene {
  Object* tool = nullptr;
  T* action = nullptr;
  Object* nextTool = nullptr;
  // Kept out of the scene on purpose: it is the pattern that the actions copy, so the objects
  // named "Stars" found in the engine are the copies. The scene owns it, and it lives as long as
  // the tool that points to it.
  std::unique_ptr<Object> stars = draft("Stars");

  ToolScene() { nextTool = &adopt(toolDraft("NextTool", {2, -3, 0})); }

  // `more` adds what the tool also carries (an animator, say) before T.
  void makeTool(const std::function<void(T&)>& setUp, const std::function<void(Object&)>& more = {}) {
    auto o = toolDraft("Tool", {kHome.x, kHome.y, 0}, {0.6f, 0.6f});
    if (more) more(*o);
    action = &o->template addComponent<T>();
    // The fields are filled while the tool is still a draft, so the action has its targets by the
    // time the scene adopts it.
    setUp(*action);
    tool = &adopt(std::move(o));
    // The next tool does not get this, which is why it begins unusable and can show when its turn
    // is called.
    tool->getComponent<Collider2D>()->setEnabled(true);
  }
  // A target area: a trigger box with a slice picture hidden in it.
  BoxCollider2D& area(const std::string& name, Vec2 at, bool hiddenPicture = true) {
    Object& o = plain(name, {at.x, at.y, 0});
    // The picture starts disabled unless the caller asks otherwise, so a test can see an action
    // reveal it.
    o.addComponent<SpriteRenderer>().setEnabled(!hiddenPicture);
    auto& box = o.addComponent<BoxCollider2D>();
    box.size = {0.6f, 0.4f};
    box.isTrigger = true;
    return box;
  }
  // Frames enough for a physics step to see where the tool now is.
  void settle() { run(0.05); }
  // The finger is still down on return. A test goes on with move() or ends the drag with up().
  void dragTo(Vec2 at) {
    down(kHome);
    move(at);
    settle();
  }
  // Counts the copies wherever they are, for tests that expect none at all.
  int stars_() const {
    int n = 0;
    for (Object* o : t.engine->allObjects()) n += o->name() == "Stars";
    return n;
  }
  size_t cheers() const { return soundCount("BGScreen:sounds/cheer_1.wav"); }
};

// State 0 is a rest without events, and state 1 holds the work: four Show calls half a second
// apart from 0.5 s, the effect at 2.5 s and the end at 3 s. Tests pick their waits to fall between
// these times.
std::shared_ptr<AnimatorController> jarAnimation() {
  auto c = std::make_shared<AnimatorController>();
  AnimationClip rest;
  rest.state = 0;
  rest.length = 1;
  AnimationClip cream;
  cream.state = 1;
  cream.length = 3;
  cream.events = {{0.5f, "Show1", {}}, {1.0f, "Show2", {}}, {1.5f, "Show3", {}}, {2.0f, "Show4", {}},
                  {2.5f, "CreatEffDoneAction", {}}, {3.0f, "FinishAnimation", {}}};
  c->clips = {rest, cream};
  return c;
}

TEST(DrapHopKem, PinnedOnTheFaceItsAnimationDabsTheCreamThenHandsOverAndGoesHome) {
  ToolScene<DrapHopKem> s;
  BoxCollider2D& face = s.area("Face", {0, 1}, false);
  std::vector<Handle<Object>> dabs;
  for (int k = 0; k < 4; ++k) {
    Object& dab = s.plain("Dab" + std::to_string(k));
    dab.setActive(false);
    dabs.emplace_back(&dab);
  }
  s.makeTool(
      [&](DrapHopKem& jar) {
        jar.FaceTarget = &face;
        // Away from the face's centre at (0, 1), where the finger goes, so a pinned jar can be
        // told from one that just follows the drag.
        jar.PosFixToRunAnimation = {0.5f, 1.5f, 0};
        jar.Bubble = {dabs[0], dabs[1], Handle<Object>(), dabs[3]};  // a missing dab is skipped
        jar.NextItem = s.nextTool->getComponent<ActiveToPlay>();
        jar.Particles = s.stars.get();
        jar.audioeff = clip("sounds/pop.wav", 0.2f);
      },
      [](Object& o) { o.addComponent<Animator>().controller = jarAnimation(); });
  s.dragTo({0, 1});
  EXPECT_EQ(s.tool->position(), (Vec3{0.5f, 1.5f, 0})) << "pinned";
  EXPECT_FALSE(usable(*s.tool));
  s.up({0, 1});
  // With the 0.05 s of settling this is about 1.15 s into the animation: Show1 and Show2 have run,
  // Show4 at 2 s has not.
  s.run(1.1);
  EXPECT_TRUE(dabs[0]->activeSelf());
  EXPECT_TRUE(dabs[1]->activeSelf());
  EXPECT_FALSE(dabs[3]->activeSelf());
  // Now at about 2.65 s, past Show4 and the effect at 2.5 s but before the end at 3 s, so the next
  // tool must still be waiting.
  s.run(1.5);
  EXPECT_TRUE(dabs[3]->activeSelf());
  // Four Show calls but three pops: the missing third dab makes no sound either.
  EXPECT_EQ(s.soundCount("Tool:sounds/pop.wav"), 3u);
  EXPECT_EQ(s.clonesAt("Stars", {0, 1}), 1) << "the effect at the face";
  EXPECT_EQ(s.cheers(), 1u);
  EXPECT_FALSE(usable(*s.nextTool));
  s.run(0.6);
  EXPECT_TRUE(usable(*s.nextTool));
  EXPECT_FALSE(s.tool->getComponent<DrapItem>()->isLayerRaised());
  // Leaves time for the glide home before the exact comparison.
  s.run(1.1);
  EXPECT_EQ(s.tool->position(), (Vec3{kHome.x, kHome.y, 0})) << "done, the jar went back to its place";
  EXPECT_FALSE(usable(*s.tool)) << "and stays parked";
}

// The eyes and hints are created by member initializers, which run after the ToolScene base is
// built and before this constructor's body, so they exist when makeTool hands out their addresses.
struct CucumberScene : ToolScene<DrapCucumber> {
  BoxCollider2D& eye1 = area("Eye1", {-0.6f, 1});
  BoxCollider2D& eye2 = area("Eye2", {0.6f, 1});
  Object& help1 = plain("Help1");
  Object& help2 = plain("Help2");
  CucumberScene() {
    makeTool([&](DrapCucumber& c) {
      c.TargetEye1 = &eye1;
      c.TargetEye2 = &eye2;
      c.effFirework = stars.get();
      c.TransformEff = &plain("FireworkPlace", {0, 2, 0});
      c.NextItem = nextTool->getComponent<ActiveToPlay>();
      c.Help1 = &help1;
      c.Help2 = &help2;
    });
  }
  bool sliceOn(BoxCollider2D& eye) { return eye.object().getComponent<SpriteRenderer>()->enabled(); }
};

TEST(DrapCucumber, BothEyesInEitherOrderInOneDragOrTwoBeforeTheSlicesLeave) {
  // Both runs cover the second eye first. They differ in whether the finger stays down on the way
  // to the first eye or lets go and starts a new drag from home.
  for (const bool oneDrag : {true, false}) {
    SCOPED_TRACE(oneDrag ? "one drag over both eyes" : "the second eye first, then the first");
    CucumberScene s;
    s.dragTo({0.6f, 1});
    EXPECT_TRUE(s.sliceOn(s.eye2));
    EXPECT_FALSE(s.eye2.enabled()) << "an eye is covered once";
    EXPECT_FALSE(s.t->find("Help2"));
    if (!oneDrag) {
      s.up({0.6f, 1});
      s.run(2);
      ASSERT_TRUE(usable(*s.tool)) << "one eye is not the end";
      // Together with the 2 s before it, this is well over the 3 s that the ending takes, so an
      // ending set off by one eye would have left its stars by now.
      s.run(3);
      EXPECT_EQ(s.stars_(), 0);
      s.down(kHome);
    }
    s.move({-0.6f, 1});
    s.settle();
    EXPECT_TRUE(s.sliceOn(s.eye1));
    EXPECT_FALSE(usable(*s.tool)) << "both covered: the slice goes home";
    s.up({-0.6f, 1});
    // With the settling, about 2.95 s since the second eye was covered, just short of 3 s; the
    // next 0.2 s cross it.
    s.run(2.9);
    EXPECT_TRUE(s.t->find("Eye1"));
    s.run(0.2);
    EXPECT_FALSE(s.t->find("Eye1")) << "the slices leave the eyes 3 s after the second";
    EXPECT_FALSE(s.t->find("Eye2"));
    EXPECT_EQ(s.clonesAt("Stars", {0, 2}), 1);
    EXPECT_EQ(s.cheers(), 1u);
    // About 4 s after the second eye. The next tool is due at 3 + 1.1 = 4.1 s, and the 0.3 s that
    // follow take the test past it.
    s.run(0.85);
    EXPECT_FALSE(usable(*s.nextTool));
    s.run(0.3);
    EXPECT_TRUE(usable(*s.nextTool)) << "1.1 s after the slices leave";
    EXPECT_FALSE(usable(*s.tool));
  }
}

// Two slices as in the cucumber scene, but this tool ends the whole scene: it drives the eyes'
// animator and a finish screen. The finish effect starts hidden, so its appearance shows that the
// finish screen has run.
struct DuachuotScene : ToolScene<Duachuot> {
  BoxCollider2D& eye1 = area("Eye1", {-0.6f, 1});
  BoxCollider2D& eye2 = area("Eye2", {0.6f, 1});
  Object& helpBegin = plain("HelpBegin");
  Object& helpEnd1 = plain("HelpEnd1");
  Object& helpEnd2 = plain("HelpEnd2");
  Animator* eyes = nullptr;
  FinishScreen* finish = nullptr;
  Object& finishEffect = plain("FinishEffect");

  DuachuotScene() {
    // Hidden at first, so that the tool's own reaction to the finger is what brings the end hints
    // out.
    helpEnd1.setActive(false);
    helpEnd2.setActive(false);
    finishEffect.setActive(false);
    Object& eyeObject = plain("Eyes");
    eyes = &eyeObject.addComponent<Animator>();
    finish = &plain("Finish").addComponent<FinishScreen>();
    finish->effFinishScreen = &finishEffect;
    makeTool([&](Duachuot& d) {
      d.HelpBegin = &helpBegin;
      d.HelpEnd1 = &helpEnd1;
      d.HelpEnd2 = &helpEnd2;
      d.Target1 = &eye1;
      d.Target2 = &eye2;
      d.firework = stars.get();
      d.EffPos = &plain("FireworkPlace", {0, 2, 0});
      d.FinishScreen = finish;
      d.SoundPlay = screenSound;
      d.EyeAni = eyes;
    });
  }
  int eyeState() const { return eyes->getInteger("state"); }
};

TEST(Duachuot, TheFingerOverItShowsTheEyeHintsAndAnEarlyReleaseHidesThem) {
  DuachuotScene s;
  // No press yet: the pointer merely moves over the tool, and that is enough to swap the hints.
  s.move(kHome);
  EXPECT_FALSE(s.helpBegin.activeSelf());
  EXPECT_TRUE(s.helpEnd1.activeSelf() && s.helpEnd2.activeSelf());
  s.down(kHome);
  // Well below both eyes at y = 1, so the release covers neither.
  s.move({0, -1});
  s.up({0, -1});
  EXPECT_FALSE(s.helpEnd1.activeSelf() || s.helpEnd2.activeSelf()) << "hidden at once";
  EXPECT_FALSE(s.helpBegin.activeSelf());
  // Stops at 0.95 s, just before the 0.99 s at which the first hint returns; the next 0.1 s go
  // past it.
  s.run(0.95);
  EXPECT_FALSE(s.helpBegin.activeSelf());
  s.run(0.1);
  EXPECT_TRUE(s.helpBegin.activeSelf()) << "0.99 s after the release";
  s.run(0.2);
  EXPECT_TRUE(usable(*s.tool)) << "home and usable again";
}

// Either order must lead to the same ending, but the state in between differs: covering the second
// eye first sets the eyes' state to 1, while covering the first eye first leaves it at 0.
TEST(Duachuot, BothEyesFinishTheSceneAndTheSecondEyeClosesTheEyesUntilThen) {
  struct Case {
    const char* what;
    Vec2 first, second;
    int stateAfterFirst;
  };
  const Case cases[] = {
      {"the second eye first", {0.6f, 1}, {-0.6f, 1}, 1},
      {"the first eye first", {-0.6f, 1}, {0.6f, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DuachuotScene s;
    s.dragTo(c.first);
    EXPECT_EQ(s.eyeState(), c.stateAfterFirst);
    EXPECT_TRUE(usable(*s.tool));
    // The same drag goes on to the other eye, without a release in between.
    s.move(c.second);
    s.settle();
    EXPECT_EQ(s.eyeState(), 0) << "set back by the finish check";
    EXPECT_FALSE(s.t->find("HelpEnd1") || s.t->find("HelpEnd2"));
    EXPECT_EQ(s.cheers(), 1u);
    EXPECT_EQ(s.clonesAt("Stars", {0, 2}), 1);
    EXPECT_FALSE(usable(*s.tool));
    s.up(c.second);
    // As with the other cucumber tool, about 2.95 s have passed here, and the next wait crosses 3
    // s.
    s.run(2.9);
    EXPECT_FALSE(s.finishEffect.activeSelf());
    s.run(0.2);
    EXPECT_TRUE(s.finishEffect.activeSelf()) << "the scene is finished 3 s after";
    EXPECT_FALSE(s.t->find("Eye1") || s.t->find("Eye2"));
  }
}

// The tool is given its target together with the things that it clears away and the two groups
// that it swaps. The current group carries its own slide of 0.5 s to x = 8, and the next one is
// hidden until its turn.
struct NoseScene : ToolScene<Trimun_mui> {
  Object& spots = plain("Mun", {0, 0.5f, 0});
  Object& shower = plain("Shower");
  Object& towel = plain("Towel");
  Object& group = plain("Tools");
  Object& nextGroup = plain("Brows");
  NoseScene() {
    nextGroup.setActive(false);
    auto& slide = group.addComponent<TweenManager>();
    slide.posNew = {8, 0, 0};
    slide.TimeMove = 0.5f;
    // Of the two objects with this name just this one has a box, so what the tool touches is not
    // what its Target points to. They stand 0.1 apart in height, which shows where the tool
    // settles: at 0.6 and not at 0.5.
    area("NoseArea", {0, 0.5f}, false);
    Object& target = plain("NoseArea", {0, 0.6f, 0});  // the target: matched by name only
    target.setActive(true);
    makeTool([&](Trimun_mui& t) {
      t.Target = &target;
      t.SoundPlay = screenSound;
      t.EffDone = stars.get();
      t.Mun = &spots;
      t.Voisen1 = &shower;
      t.Khanmat = &towel;
      t.CurGr = &group;
      t.NextGr = &nextGroup;
    });
  }
};

TEST(Trimun_mui, ItSettlesOnAnythingNamedAsTheTargetForThreeSecondsThenBringsTheNextGroup) {
  NoseScene s;
  s.dragTo({0, 0.5f});
  EXPECT_EQ(s.tool->position(), (Vec3{0, 0.6f, 0})) << "on the target, though another of its name was touched";
  // The finger drags on and lets go elsewhere; once settled, the tool must follow neither.
  s.move({2, 2});
  s.up({2, 2});
  s.run(1);
  EXPECT_EQ(s.tool->position(), (Vec3{0, 0.6f, 0})) << "it stays";
  // Adds up to about 2.85 s since the tool settled, so the spots are still there; another 0.25 s
  // goes past 3 s.
  s.run(1.8);
  EXPECT_TRUE(s.t->find("Mun"));
  s.run(0.25);
  EXPECT_FALSE(s.t->find("Mun")) << "the spots go 3 s in";
  EXPECT_FALSE(s.t->find("Shower") || s.t->find("Towel"));
  EXPECT_EQ(s.clonesAt("Stars", {0, 0.6f}), 1);
  EXPECT_EQ(s.cheers(), 1u);
  EXPECT_FALSE(s.nextGroup.activeSelf());
  s.run(1);
  EXPECT_TRUE(s.nextGroup.activeSelf());
  EXPECT_FALSE(usable(*s.tool));
  // Longer than the 0.5 s slide, so the old group has had time to leave.
  s.run(0.6);
  EXPECT_FALSE(s.t->find("Tools")) << "the group slid away and went";
}

}  // namespace
}  // namespace pimble::testing

namespace pimble::testing {
namespace {

TEST(FaceActions, APauseHoldsTheNoseToolsStayAndTheJarsAnimation) {
  NoseScene nose;
  nose.dragTo({0, 0.5f});
  nose.up({0, 0.5f});
  ToolScene<DrapHopKem> cream;
  BoxCollider2D& face = cream.area("Face", {0, 1}, false);
  Object& dab = cream.plain("Dab");
  dab.setActive(false);
  cream.makeTool(
      [&](DrapHopKem& jar) {
        jar.FaceTarget = &face;
        // One dab is enough, as the test ends before Show2 would ask for a second.
        jar.Bubble = {&dab};
      },
      [](Object& o) { o.addComponent<Animator>().controller = jarAnimation(); });
  cream.dragTo({0, 1});
  nose.run(1);
  nose.pause();
  cream.pause();
  // Longer than either wait, so a timer that ignored the pause would have run out by the checks
  // below.
  nose.run(5);
  cream.run(5);
  EXPECT_TRUE(nose.t->find("Mun"));
  EXPECT_FALSE(dab.activeSelf());
  nose.resume();
  cream.resume();
  // Brings the nose tool to about 3.15 s and the jar to about 0.55 s of game time, each just past
  // its event. Time counted during the pause would not change this result, which is why the checks
  // before resuming are needed too.
  nose.run(2.1);
  cream.run(0.5);
  EXPECT_FALSE(nose.t->find("Mun")) << "3 s of game time in all";
  EXPECT_TRUE(dab.activeSelf());
}

}  // namespace
}  // namespace pimble::testing
