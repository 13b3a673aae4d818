// Shampoo, face wash and the hand shower: the hand-offs, the timelines their animations drive
// by name, the order in which each hands over, water only while the shower is held, and the
// pause standing every timeline still.
#include <gtest/gtest.h>

#include <functional>

#include "cleaning/care_scene.h"
#include "interaction/get_local_pos_to_use_drap.h"
#include "interaction/tween_manager.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_data.h"
#include "tool_actions/action_daugoi.h"
#include "tool_actions/action_suaruamat.h"
#include "tool_actions/drap_daugoi.h"
#include "tool_actions/suaruamat.h"
#include "tool_actions/voisen.h"

namespace pimble::testing {
namespace {

// One clip that calls `method` at each of `times`, then `last` at `end`.
std::shared_ptr<AnimatorController> timeline(const std::string& method, const std::vector<float>& times,
                                             const std::string& last, float end) {
  auto c = std::make_shared<AnimatorController>();
  AnimationClip clip;
  // The clip ends exactly at the time of its last event, so lengthening one means lengthening the
  // other.
  clip.length = end;
  for (float t : times) clip.events.push_back({t, method, {}});
  clip.events.push_back({end, last, {}});
  c->clips = {clip};
  return c;
}

// The ground shared by the face wash and shampoo scenes: a shower that is not there yet and a row
// of hidden patches. The actions under test are given both, and the tests follow progress by
// counting the patches shown and by watching for the shower to become active.
struct BathScene : CareScene {
  std::vector<Object*> patches;
  Object* shower = nullptr;

  BathScene() {
    auto o = toolDraft("Shower", {2.5f, -3, 0});
    // Switched off while still a draft, so the shower is absent until an action brings it in. The
    // jet below has its own switch, so showing the shower does not start the water.
    o->setActive(false);
    o->addComponent<GetLocalPosToUseDrap>();
    Object& jet = o->addChild("Jet");
    jet.setActive(false);
    auto& v = o->addComponent<Voisen>();
    v.audio_xanuoc = clip("sounds/shower.wav", 2);
    v.effWater = &jet;
    // adopt takes over the draft, so the object is reached through the returned reference from
    // here on. The jet's address stored above stays good, as the child belongs to the same object.
    shower = &adopt(std::move(o));
  }

  // Patches stand 0.3 apart to the right of `around`: three of them from x = -0.3 land at -0.3, 0
  // and 0.3. They start hidden, so patchesShown() counts what the animation has revealed.
  void addPatches(int n, Vec3 around) {
    for (int i = 0; i < n; ++i) {
      Object& p = plain("Patch" + std::to_string(i), around + Vec3{0.3f * i, 0, 0});
      p.setActive(false);
      patches.push_back(&p);
    }
  }
  std::vector<Handle<Object>> patchHandles() const { return {patches.begin(), patches.end()}; }
  int patchesShown() const {
    int n = 0;
    for (Object* p : patches) n += p->activeSelf();
    return n;
  }
  double now() const { return t.engine->time().unscaledTime; }
  // Frames until `done`, at most `seconds`; the real time it took, or -1.
  double timeUntil(const std::function<bool()>& done, double seconds) {
    const double start = now();
    // The condition is tested before each frame, so one that already holds returns 0 without
    // running any. The limit is counted in frames at 60 a second: 3 s is at most 180. Since 0 is a
    // success and -1 a timeout, callers that care just whether it happened compare with >= 0.
    for (int i = 0; i < seconds * 60 && !done(); ++i) frame();
    return done() ? now() - start : -1;
  }
  // Runs `seconds` of real time with the game paused.
  void pausedFor(double seconds) {
    pause();
    run(seconds);
    resume();
  }
  // A destroyed object can still be reachable for a while with its destruction pending, so both
  // states count as gone.
  static bool gone(const Handle<Object>& o) { return !o || o->destroyPending(); }
};

// --- the face wash ------------------------------------------------------------------------------

struct FaceWash : BathScene {
  Object* bottle;
  Object* hint;
  Object* shadow;
  Object* washing;
  Object* dirt;
  Suaruamat* send;

  // With `bare` set, the sound, the dirt, the hint and the shadow are left unassigned in the
  // components, but their objects are still created. That lets a test check that the dirt, which
  // nobody was told about, is left standing.
  explicit FaceWash(bool bare = false) {
    addPatches(3, {-0.3f, 1, 0});
    dirt = &plain("Dirt", {0, 1, 0});

    auto w = draft("Washing", {0, 1, 0});
    w->setActive(false);
    w->addComponent<AudioSource>();
    // Four calls for three patches: the last one, at 2 s, finds no patch left to show. Finish
    // follows at 2.5 s.
    w->addComponent<Animator>().controller = timeline("ShowBubble", {0.5f, 1, 1.5f, 2}, "Finish", 2.5f);
    auto& action = w->addComponent<Action_Suaruamat>();
    action.Bubble = patchHandles();
    if (!bare) action.audioeff = clip("sounds/lather.wav", 0.3f);
    if (!bare) action.Vetban = dirt;
    washing = &adopt(std::move(w));

    hint = &plain("BottleHint", {-2, -2, 0});
    shadow = &plain("BottleShadow", {-2, -3.5f, 0});
    auto b = draft("Bottle", {-2, -3, 0});
    b->addComponent<BoxCollider2D>().size = {1, 1.5f};
    auto& slide = b->addComponent<TweenManager>();
    slide.posNew = {-4, -3, 0};
    slide.TimeMove = 0.8f;
    send = &b->addComponent<Suaruamat>();
    send->Target = washing;
    if (!bare) send->myHelp = hint;
    if (!bare) send->Shadow = shadow;
    send->Voisen = shower;
    bottle = &adopt(std::move(b));
    // The bottle points at the washing and the washing at the bottle, so one link has to wait
    // until both exist. The reference to the action is still good, because adopting moved the
    // ownership and not the component.
    action.SuaruamatOJ = bottle;
    frame();
  }
};

TEST(FaceWash, BottleToFaceLatherThenTheShowerInOrder) {
  FaceWash s;
  // Handles instead of the scene's raw pointers, because both objects are destroyed during the
  // test and a handle can still be asked about that afterwards.
  const Handle<Object> washing = s.washing, dirt = s.dirt;
  ASSERT_EQ(s.t->sendMessage(*s.bottle, "MoveToTarget"), 1) << "a press button reaches it by name";
  EXPECT_FALSE(s.bottle->getComponent<Collider2D>()->enabled()) << "pressed once, for good";
  EXPECT_FALSE(s.hint->activeSelf());
  EXPECT_FALSE(s.shadow->activeSelf());

  // A frame lasts about 0.017 s, so a tolerance of 0.02 lets the change be seen one frame late and
  // no more.
  EXPECT_NEAR(s.timeUntil([&] { return s.washing->activeSelf(); }, 3), 1.5, 0.02);
  EXPECT_FALSE(s.bottle->activeSelf()) << "the action takes the bottle's place";

  // The animation's calls: a patch and the lather sound at each, only the sound after the last.
  EXPECT_NEAR(s.timeUntil([&] { return s.patchesShown() == 1; }, 1), 0.5, 0.02);
  // Each wait starts where the previous one ended: the first patch comes at 0.5 s and the third at
  // 1.5 s, which leaves 1 s, and Finish at 2.5 s is 1 s after that.
  EXPECT_NEAR(s.timeUntil([&] { return s.patchesShown() == 3; }, 2), 1, 0.02);
  EXPECT_NEAR(s.timeUntil([&] { return BathScene::gone(washing); }, 2), 1, 0.02);
  // One sound for each of the four ShowBubble calls, although there are three patches; Finish adds
  // none.
  EXPECT_EQ(s.soundCount("Washing:sounds/lather.wav"), 4u);
  EXPECT_TRUE(BathScene::gone(dirt)) << "the dirt went with the wash";
  EXPECT_TRUE(s.bottle->activeSelf()) << "shown again where the washing was";
  EXPECT_EQ(s.bottle->position(), (Vec3{0, 1, 0}));
  EXPECT_FALSE(s.bottle->getComponent<Collider2D>()->enabled());
  EXPECT_FALSE(s.shower->activeSelf());

  EXPECT_NEAR(s.timeUntil([&] { return s.shower->activeSelf(); }, 3), 1.4, 0.02);
  EXPECT_EQ(s.bottle->position(), (Vec3{-4, -3, 0})) << "slid away and stays";
  EXPECT_FALSE(s.hint->activeSelf());
  EXPECT_FALSE(s.shadow->activeSelf());
  EXPECT_FALSE(usable(*s.shower)) << "the shower comes in; its turn is called by name";
}

TEST(FaceWash, WithoutSoundDirtHintOrShadowTheWashRunsTheSame) {
  FaceWash s(/*bare=*/true);
  s.send->MoveToTarget();
  // The limit is the full length of the three stretches, 5.4 s, plus 0.1 s of slack. Without the
  // optional parts the wash must neither stall nor take longer.
  EXPECT_GE(s.timeUntil([&] { return s.shower->activeSelf(); }, 1.5 + 2.5 + 1.4 + 0.1), 0);
  EXPECT_EQ(s.patchesShown(), 3);
  EXPECT_TRUE(s.dirt->activeSelf()) << "there was no dirt to take";
  EXPECT_TRUE(s.sounds().empty());
}

// --- the shampoo --------------------------------------------------------------------------------

constexpr Vec2 kShampooHome{-2, -3};

// The bottle is dragged to the hair, where the hidden pouring object takes its place and runs the
// timeline. The face has a box too, so that a test can hold the bottle over something that is not
// its target.
struct Shampoo : BathScene {
  Object* hair;
  Object* face;
  Object* bottle;
  Object* pouring;
  Object* posInit;

  Shampoo() {
    addPatches(3, {-0.3f, 2.5f, 0});
    hair = &plain("Hair", {0, 2.5f, 0});
    auto& hairBox = hair->addComponent<BoxCollider2D>();
    hairBox.size = {2, 1};
    face = &plain("Face", {0, 0.5f, 0});
    face->addComponent<BoxCollider2D>().size = {2, 1};
    posInit = &plain("BottleBack", {1.5f, 2.5f, 0});

    auto p = draft("Pouring", {0, 2.5f, 0});
    p->setActive(false);
    p->addComponent<AudioSource>();
    // Again one call more than there are patches: the call at 1.6 s has nothing to show, and Next
    // ends the pouring at 2 s.
    p->addComponent<Animator>().controller = timeline("ShowSoap", {0.4f, 0.8f, 1.2f, 1.6f}, "Next", 2);
    auto& action = p->addComponent<ActionDaugoi>();
    action.Soaps = patchHandles();
    action.audioeff = clip("sounds/squirt.wav", 0.2f);
    action.Voisen = shower;
    action.PosInit = posInit;
    pouring = &adopt(std::move(p));

    auto b = toolDraft("Shampoo", {kShampooHome.x, kShampooHome.y, 0});
    auto& detect = b->addComponent<DrapDaugoi>();
    detect.Target = &hairBox;
    detect.ActionDaugoi = pouring;
    bottle = &adopt(std::move(b));
    // Set last for the same reason as in the face wash: the bottle and its pouring refer to each
    // other.
    action.Chaidaugoi = bottle;
    frame();
    // Calls the bottle's turn, so that a press in the test can pick it up straight away.
    bottle->getComponent<ActiveToPlay>()->Active();
  }
};

TEST(Shampoo, PouredOnTheHairThenTheBottleBackAndTheShowerIn) {
  Shampoo s;
  const Handle<Object> pouring = s.pouring;
  s.down(kShampooHome);
  s.move({0, 0.5f});  // over the face first: only the hair counts
  s.run(0.1);
  EXPECT_TRUE(s.bottle->activeSelf());
  EXPECT_FALSE(s.pouring->activeSelf());
  s.move({0, 2.5f});
  ASSERT_GE(s.timeUntil([&] { return s.pouring->activeSelf(); }, 0.2), 0);
  // The times below are measured from this one moment, so lateness of a frame in one wait does not
  // add to the next.
  const double began = s.now();
  EXPECT_FALSE(s.bottle->activeSelf()) << "the pouring takes the bottle's place";
  EXPECT_FALSE(usable(*s.bottle));
  // The finger lifts when the bottle is already hidden; the pouring has to carry on regardless.
  s.up({0, 2.5f});

  // The returned time is not needed. If the wait runs out, about 1 s has passed and the comparison
  // with 0.4 fails.
  s.timeUntil([&] { return s.patchesShown() == 1; }, 1);
  EXPECT_NEAR(s.now() - began, 0.4, 0.02);
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"Pouring:sounds/squirt.wav"});
  s.timeUntil([&] { return s.patchesShown() == 3; }, 1);
  EXPECT_NEAR(s.now() - began, 1.2, 0.02);
  ASSERT_GE(s.timeUntil([&] { return BathScene::gone(pouring); }, 1), 0);
  EXPECT_EQ(s.soundCount("Pouring:sounds/squirt.wav"), 3u) << "a call past the last patch does nothing";

  // The hand-over, all in the frame of Next: the bottle shows at its marker, gliding home
  // unusable, and the shower comes in, not yet usable. No cheer: the step is not over.
  EXPECT_TRUE(s.bottle->activeSelf());
  // The tolerance leaves room for the glide to have moved the bottle a little from its marker at x
  // = 1.5.
  EXPECT_NEAR(s.bottle->position().x, 1.5, 0.1);
  EXPECT_TRUE(s.shower->activeSelf());
  EXPECT_FALSE(usable(*s.shower));
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 0u);
  // Long enough for the glide to end, so the position can be compared exactly.
  s.run(1.1);
  EXPECT_EQ(s.bottle->position().xy(), kShampooHome);
  EXPECT_FALSE(usable(*s.bottle)) << "and stays unusable";
}

// --- the hand shower ----------------------------------------------------------------------------

TEST(Voisen, WaterRunsOnlyWhileTheShowerIsHeld) {
  // The moments differ in when the press or the release falls relative to the shower's turn, the
  // pause and the glide home. Apart from the first, they begin with the shower usable and standing
  // at (1, -2).
  enum Moment { BeforeItsTurn, Usable, PressedWhilePaused, ReleasedWhilePaused, PressedGlidingHome, StoppedByItsStep };
  struct Case {
    const char* name;
    Moment moment;
  };
  const Case cases[] = {{"before its turn", BeforeItsTurn},
                        {"held and let go", Usable},
                        {"pressed while paused", PressedWhilePaused},
                        {"let go while paused", ReleasedWhilePaused},
                        {"pressed on its glide home", PressedGlidingHome},
                        {"stopped by its step while held", StoppedByItsStep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so the sounds counted below belong to that case alone.
    BathScene s;
    Object& shower = *s.shower;
    Object& jet = *shower.getComponent<Voisen>()->effWater;
    auto* player = shower.getComponent<AudioSource>();
    // Does by hand what the wash or the pouring does at its end: the shower is shown, but its turn
    // has not been called.
    shower.setActive(true);
    shower.setLocalPosition({1, -2, 0});  // where it came in
    s.frame();
    if (c.moment != BeforeItsTurn) {
      // The place is recorded when the turn is called, not when the shower was built: home becomes
      // (1, -2, 0) and not the original (2.5, -3, 0).
      ASSERT_TRUE(s.t->sendMessage(shower, "ActiveVoisen"));
      EXPECT_TRUE(usable(shower));
      EXPECT_EQ(shower.getComponent<DrapItem>()->positionDefaultToUse, (Vec3{1, -2, 0})) << "home is where it stands";
    }
    const Vec2 at{1, -2};
    switch (c.moment) {
      case BeforeItsTurn:
        s.down(at);
        EXPECT_FALSE(jet.activeSelf());
        EXPECT_TRUE(s.sounds().empty());
        break;
      case Usable:
        s.down(at);
        EXPECT_TRUE(jet.activeSelf());
        EXPECT_TRUE(player->isPlaying());
        EXPECT_TRUE(player->loop);
        s.move({0, 1});
        // The clip is 2 s long, so after 3 s it can still be playing only because it loops.
        s.run(3);
        EXPECT_TRUE(player->isPlaying()) << "running water loops while held";
        s.up({0, 1});
        EXPECT_FALSE(jet.activeSelf());
        EXPECT_FALSE(player->isPlaying());
        break;
      case PressedWhilePaused:
        s.pause();
        s.down(at);
        EXPECT_FALSE(jet.activeSelf());
        EXPECT_TRUE(s.sounds().empty());
        break;
      case ReleasedWhilePaused:
        // The water is already running when the pause comes. Letting go must stop it even then, or
        // it would still run after the pause.
        s.down(at);
        s.pause();
        s.up(at);
        EXPECT_FALSE(jet.activeSelf());
        EXPECT_FALSE(player->isPlaying());
        break;
      case PressedGlidingHome:
        s.down(at);
        s.move({0, 1});
        s.up({0, 1});
        // Part of the way home the shower is neither where it was dropped nor at its place, so the
        // next press aims at its current position. A miss would prove nothing.
        s.run(0.3);
        s.down(shower.position().xy());
        EXPECT_FALSE(jet.activeSelf());
        EXPECT_EQ(s.sounds().size(), 1u) << "only the first press ran water";
        break;
      case StoppedByItsStep:
        // As the scenes set it up: a drag sound with no clip of its own, so the step's StopMove
        // quiets the running water even before the finger lifts.
        shower.getComponent<DrapItem>()->PlaySoundDrap = true;
        s.down(at);
        // Makes sure that the water is heard first; otherwise the silence expected after StopMove
        // would mean nothing.
        ASSERT_TRUE(player->isPlaying());
        shower.getComponent<DrapItem>()->StopMove();
        EXPECT_FALSE(player->isPlaying());
        // StopMove was checked for the sound alone. The jet is checked after the release.
        s.up(at);
        EXPECT_FALSE(jet.activeSelf());
        break;
    }
  }
}

// --- the pause ------------------------------------------------------------------------------------

TEST(BathActions, APauseHoldsEveryTimelineForItsLength) {
  // The face wash from the press to the shower's entrance takes 1.5 + 2.5 + 1.4 s of game time;
  // a second of pause in any of its stretches makes it a second longer, and nothing moves then.
  struct Case {
    const char* stretch;
    double pauseAt;
  };
  // The three moments fall into the stretches 0 to 1.5 s, 1.5 to 4 s and 4 to 5.4 s. Changing a
  // duration in FaceWash means checking that they still do.
  for (const Case c : {Case{"the bottle's journey", 0.7}, Case{"the lathering", 2.6}, Case{"the wait for the shower", 4.6}}) {
    SCOPED_TRACE(c.stretch);
    FaceWash s;
    s.send->MoveToTarget();
    s.run(c.pauseAt);
    const Vec3 bottleAt = s.bottle->position();
    // At 2.6 s the lathering is 1.1 s old, so two patches are out and the third is due at 1.5 s. A
    // timeline that ran on through the pause would show it.
    const int shown = s.patchesShown();
    const size_t heard = s.sounds().size();
    s.pausedFor(1);
    EXPECT_EQ(s.bottle->position(), bottleAt);
    EXPECT_EQ(s.patchesShown(), shown);
    EXPECT_EQ(s.sounds().size(), heard);
    EXPECT_FALSE(s.shower->activeSelf());
    // The second of pause is added and taken off again, which leaves 5.4 - pauseAt: 4.7 s, 2.8 s
    // and 0.8 s for the three cases.
    EXPECT_NEAR(s.timeUntil([&] { return s.shower->activeSelf(); }, 6), 5.4 + 1 - c.pauseAt - 1, 0.03);
  }
  {
    SCOPED_TRACE("the pouring");
    Shampoo s;
    // Starts the pouring without a drag, with the bottle hidden as the hand-over would leave it.
    // After 0.5 s the patch of 0.4 s is out, and 1.5 s remain until Next at 2 s.
    s.pouring->setActive(true);
    s.bottle->setActive(false);
    s.run(0.5);
    ASSERT_EQ(s.patchesShown(), 1);
    s.pausedFor(1);
    EXPECT_EQ(s.patchesShown(), 1);
    EXPECT_NEAR(s.timeUntil([&] { return s.shower->activeSelf(); }, 3), 1.5, 0.03);
  }
}

}  // namespace
}  // namespace pimble::testing
