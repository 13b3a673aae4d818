// Step activation and the scene's finish: ActiveToPlay under its pause and sound guards, the
// start sound, ItemFirst's wait, FinishScreen with and without the scene sound player, and the
// hint components.
#include <gtest/gtest.h>

#include "interaction/check_show_gr.h"
#include "interaction/finish_screen.h"
#include "interaction/get_help_with_name.h"
#include "interaction/item_first.h"
#include "interaction/show_helps.h"
#include "interaction_scene.h"

namespace pimble::testing {

namespace {

// These tests drive step, hint and finish components inside a small scene built anew for each test
// or case. They call a component's method directly or press and release at a point, advance frames
// or game time, and then read the visible results: enabled colliders and animators, active objects
// and the list of sounds played. StepScene supplies a tool whose collider, animator and hint all
// start off, so finding one on later shows that the step was activated. HintScene supplies a
// button, and a target with a hidden child, for the press tests.
struct StepScene : InteractionScene {
  Object* tool;
  ActiveToPlay* step;
  Object* hint;
  Animator* animator;
  BoxCollider2D* box;

  StepScene() {
    hint = &plain("Hint", false);
    // The tool is assembled as a draft and handed over only once its components and fields are
    // set. The raw pointers taken here are used by the tests after the move.
    auto o = draft("Cup");
    box = &o->addComponent<BoxCollider2D>();
    box->setEnabled(false);
    o->addComponent<AudioSource>();
    animator = &o->addComponent<Animator>();
    animator->setEnabled(false);
    step = &o->addComponent<ActiveToPlay>();
    step->Help = hint;
    step->ActiveAnimator = true;
    step->StateAction = 3;
    step->audio_active = clip("sounds/ready.wav");
    tool = &adopt(std::move(o));
  }
};

TEST(ActiveToPlay, ActiveMakesTheToolUsableUnderItsGuards) {
  struct Case {
    const char* name;
    bool paused, soundOff;
    bool usable, sounded;
  };
  const Case cases[] = {
      {"running", false, false, true, true},
      {"sound off", false, true, true, false},
      {"paused", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepScene s;
    // The scene runs a frame before the guards are set, so the pause meets a step that has already
    // started.
    s.frame();
    if (c.paused) s.pause();
    if (c.soundOff) s.soundOff();
    s.step->Active();
    EXPECT_EQ(s.box->enabled(), c.usable);
    EXPECT_EQ(s.hint->activeSelf(), c.usable);
    EXPECT_EQ(s.animator->enabled(), c.usable);
    EXPECT_EQ(s.animator->getInteger("state"), c.usable ? 3 : 0);
    EXPECT_EQ(s.sounds(), c.sounded ? std::vector<std::string>{"Cup:sounds/ready.wav"} : std::vector<std::string>{});
    // Only the paused case goes on: half a second under pause must release nothing, and a single
    // frame after the resume must deliver everything.
    if (!c.paused) continue;
    // A step that ended during the pause hands over once the game goes on.
    s.run(0.5);
    EXPECT_FALSE(s.box->enabled());
    s.resume();
    s.frame();
    EXPECT_TRUE(s.box->enabled());
    EXPECT_TRUE(s.hint->activeSelf());
    EXPECT_EQ(s.animator->getInteger("state"), 3);
    // Exactly one entry: the held activation sounds once, not once for each frame it waited.
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"Cup:sounds/ready.wav"});
  }
}

TEST(ActiveToPlay, TheToolWhoseTurnItIsIsDrawnInFrontOfTheToolsRestingWithIt) {
  InteractionScene s;
  Tool parked = makeTool(s, "Jar", {-2, -3, 0}, nullptr, {.order = 9});
  Tool next = makeTool(s, "Brush", {-2, -3, 0}, nullptr, {.order = 5});
  Tool cloud = makeTool(s, "Cloud", {-2, -3, 0}, nullptr, {.order = 30});  // drawn in another layer
  cloud.renderer->sortingLayerName = "Particle";
  // The part has a renderer of its own, so it needs the other layer too; left behind, it could
  // still count among the tools to be drawn in front of.
  cloud.part->getComponent<SpriteRenderer>()->sortingLayerName = "Particle";
  makeTool(s, "Cup", {2, -3, 0}, nullptr, {.order = 40});  // resting elsewhere
  s.frame();
  next.active->Active();
  // Above the parked jar and its lid (10), the brush keeps its own part just above itself.
  EXPECT_EQ(next.order(), 11);
  EXPECT_EQ(next.partOrder(), 12);
  EXPECT_EQ(parked.order(), 9) << "the others stay as they were";
  // A second call must not climb over the brush's own part: counting that part's 12 would give 13
  // instead of 11.
  next.active->Active();
  EXPECT_EQ(next.order(), 11) << "already in front";
}

TEST(ActiveToPlay, ActiveAgainRepeatsHintAndSound) {
  StepScene s;
  s.frame();
  s.step->Active();
  // The hint is hidden by hand, otherwise the check below would pass on the first call's work
  // alone.
  s.hint->setActive(false);
  s.step->Active();
  EXPECT_TRUE(s.hint->activeSelf());
  EXPECT_EQ(s.sounds().size(), 2u);
}

TEST(ActiveToPlay, StartSoundPlaysOnceBeforeTheFirstFrameEvenPaused) {
  for (const bool soundOff : {false, true}) {
    StepScene s;
    // No frame has run yet, so these fields are in place before the component starts, and the
    // pause below also comes before that first frame.
    s.step->IsPlayAudioAwake = true;
    s.step->audioAwake = clip("sounds/hello.wav");
    if (soundOff) s.soundOff();
    s.pause();
    s.run(0.5);
    EXPECT_EQ(s.sounds(), soundOff ? std::vector<std::string>{} : std::vector<std::string>{"Cup:sounds/hello.wav"});
    // The start sound does not activate the step: the collider stays off.
    EXPECT_FALSE(s.box->enabled());
  }
}

TEST(ItemFirst, ActivatesTheFirstToolAfterItsWaitOnGameTime) {
  for (const float wait : {0.f, 0.5f}) {
    SCOPED_TRACE(wait);
    StepScene s;
    auto o = s.draft("Steps");
    auto& first = o->addComponent<ItemFirst>();
    first.itemFirst = s.step;
    first.TimeWait = wait;
    s.adopt(std::move(o));
    s.frame();
    EXPECT_EQ(s.box->enabled(), wait == 0);
    if (wait == 0) continue;
    s.pause();
    // A paused second is twice the whole wait, so a timer that counted it would have fired here.
    s.run(1);
    EXPECT_FALSE(s.box->enabled());
    s.resume();
    // Together with the frame run before the pause, 0.45 s still falls short of 0.5 s; the next
    // 0.05 s completes the wait.
    s.run(0.45);
    EXPECT_FALSE(s.box->enabled());
    s.run(0.05);
    EXPECT_TRUE(s.box->enabled());
  }
}

TEST(FinishScreen, StartsTheNextControlShowsTheEffectAndAsksForTheSound) {
  for (const bool withPlayer : {true, false}) {
    SCOPED_TRACE(withPlayer);
    InteractionScene s;
    // The finish component is given no reference to the player, and the case without one checks
    // that its absence does not stop the rest.
    SoundStandIn* player = withPlayer ? &s.plain("BGScreen").addComponent<SoundStandIn>() : nullptr;
    Animator& next = s.plain("Next").addComponent<Animator>();
    next.setEnabled(false);
    Object& effect = s.plain("Fireworks", false);
    auto& finish = s.plain("Finish").addComponent<FinishScreen>();
    finish.aniNext = &next;
    finish.effFinishScreen = &effect;
    finish.Finish();
    EXPECT_TRUE(next.enabled());
    EXPECT_TRUE(effect.activeSelf());
    if (player) {
      EXPECT_EQ(player->finishes, 1);
    }
    EXPECT_EQ(s.t->sceneName(), "");  // stores nothing, loads nothing
    EXPECT_TRUE(s.t->prefs().entries().empty());
  }
}

struct HintScene : InteractionScene {
  Object* target;
  Object* hint;
  Object* button;
  HintScene() {
    target = &plain("Pimple");
    // The arrow is made a child of the target, since the help component is given only the target's
    // name and shows its first child.
    hint = &plain("Arrow", false, target);
    auto o = draft("Tube");
    o->addComponent<BoxCollider2D>();
    button = &adopt(std::move(o));
  }
};

TEST(GetHelpWithName, PressShowsTheNamedObjectsFirstChildAndReleaseHidesIt) {
  HintScene s;
  s.button->addComponent<GetHelpWithName>().nameTarget = "Pimple";
  s.down({0, 0});
  EXPECT_TRUE(s.hint->activeSelf());
  // The release lands away from the button and must still hide the hint that the press showed.
  s.up({3, 3});
  EXPECT_FALSE(s.hint->activeSelf());

  s.pause();
  s.down({0, 0});
  EXPECT_FALSE(s.hint->activeSelf());
  // The ignored press is released before the resume, so the next one starts afresh.
  s.up({0, 0});
  s.resume();

  s.target->setActive(false);  // inactive objects are not found by name
  s.down({0, 0});
  // activeSelf reads the hint's own flag, not its parent's, so this holds because the hint was not
  // switched on, not because the target is inactive.
  EXPECT_FALSE(s.hint->activeSelf());
}

TEST(GetHelpWithName, TargetWithoutChildrenOrAbsentIsSkipped) {
  HintScene s;
  s.plain("Empty");
  auto& help = s.button->addComponent<GetHelpWithName>();
  // One object is found but has no child, the other name matches nothing; both calls must get
  // through either case and leave the unrelated arrow hidden.
  for (const char* name : {"Empty", "Nobody"}) {
    help.nameTarget = name;
    help.FindHelp();
    help.DisableHelp();
  }
  EXPECT_FALSE(s.hint->activeSelf());
}

TEST(ShowHelps, HintsShowWhilePressedNotWhilePaused) {
  HintScene s;
  Object& other = s.plain("Other", false);
  // The null sits between two real hints, so the check on the last one shows that an empty entry
  // is passed over rather than ending the loop.
  s.button->addComponent<ShowHelps>().Helps = {s.hint, nullptr, &other};
  s.down({0, 0});
  EXPECT_TRUE(s.hint->activeSelf());
  EXPECT_TRUE(other.activeSelf());
  s.pause();
  s.up({0, 0});  // the release has no pause test
  EXPECT_FALSE(s.hint->activeSelf());
  EXPECT_FALSE(other.activeSelf());
  s.down({0, 0});
  EXPECT_FALSE(s.hint->activeSelf());
}

TEST(CheckShowGR, ShowsItsGroupHidesTheOthersAndCloses) {
  InteractionScene s;
  Object& mine = s.plain("Hats", false);
  Object& a = s.plain("Shoes");
  Object& b = s.plain("Dresses");
  auto& gr = s.plain("HatsTab").addComponent<CheckShowGR>();
  gr.gr_active = &mine;
  // Both groups start active, and the null between them must not keep the second from being
  // hidden.
  gr.gr_disactive = {&a, nullptr, &b};
  gr.ShowMyGr();
  EXPECT_TRUE(mine.activeSelf());
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  gr.CloseAllGr();
  EXPECT_FALSE(mine.activeSelf());
}

}  // namespace
}  // namespace pimble::testing
