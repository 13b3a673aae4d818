// Ease curves, and tweens driven by a real engine's frames: end values, completion, game time,
// overlapping tweens, and objects or owners that go away mid-tween.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

// NaN compares false with everything, so a plain range check such as t < 0 or duration <= 0 lets
// it through. The tests feed it in as an ease time, as a duration and as the result of a custom
// curve.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// With the default tolerance of 0 each component must match exactly. Callers pass a tolerance only
// where the expected value comes out of rounded arithmetic.
void expectVec(Vec3 actual, Vec3 expected, float tolerance = 0) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Both ends are included, so the result holds steps + 1 values and the last one is taken at
// exactly t = 1.
std::vector<float> sampleEase(Ease ease, int steps = 2000) {
  std::vector<float> v;
  for (int i = 0; i <= steps; ++i) v.push_back(evaluateEase(ease, static_cast<float>(i) / steps));
  return v;
}

// --- ease curves -----------------------------------------------------------------------------

TEST(Ease, EveryKindStartsAtExactlyZeroAndEndsAtExactlyOne) {
  std::vector<int> kinds;
  for (int i = 0; i <= 34; ++i) kinds.push_back(i);
  // Numbers outside the enum must keep the same end values as the named kinds, on both sides of
  // the 0 to 34 range.
  for (int unknown : {-1, 35, 99, 1 << 20}) kinds.push_back(unknown);
  for (int kind : kinds) {
    SCOPED_TRACE("ease " + std::to_string(kind));
    const Ease e = static_cast<Ease>(kind);
    // The comparison is exact on purpose. A bare exponential such as 2^(10t - 10) gives 1/1024 at
    // t = 0, so a curve like that needs its ends handled apart from its formula.
    EXPECT_EQ(evaluateEase(e, 0), 0.f);
    EXPECT_EQ(evaluateEase(e, 1), 1.f);
    // Times outside 0 to 1 clamp to the nearer end, and NaN counts as the start.
    EXPECT_EQ(evaluateEase(e, -0.5f), 0.f);
    EXPECT_EQ(evaluateEase(e, 1.5f), 1.f);
    EXPECT_EQ(evaluateEase(e, kNaN), 0.f);
  }
}

TEST(Ease, MonotonicFamiliesNeverGoBackNorLeaveTheUnitRange) {
  // Elastic, back and bounce kinds are left out: the first two leave the unit range and bounce
  // falls back between landings. A new ease that only rises belongs in this list.
  const Ease monotonic[] = {Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,
                            Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,   Ease::InOutCubic,
                            Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,
                            Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
                            Ease::OutCirc,   Ease::InOutCirc, Ease::Custom,     Ease::InStrong,   Ease::OutStrong,
                            Ease::InOutStrong};
  for (Ease e : monotonic) {
    SCOPED_TRACE("ease " + std::to_string(static_cast<int>(e)));
    const std::vector<float> v = sampleEase(e);
    for (size_t i = 1; i < v.size(); ++i) {
      // ASSERT leaves the test at the first bad sample, so one broken curve does not print up to
      // 2000 failures.
      ASSERT_GE(v[i], v[i - 1]) << "at sample " << i;
      ASSERT_GE(v[i], 0.f);
      ASSERT_LE(v[i], 1.f);
    }
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Expected values follow from the usual formulas. InOutQuad at 0.25 is 2t² = 0.125, custom at
  // 0.25 is 3t² - 2t³ = 0.1875 - 0.03125, and OutBounce at 0.5 is on its second arc, 7.5625 · (0.5
  // - 1.5/2.75)² + 0.75 = 0.765625.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuint, 0.5f, 1 / 32.f},
      {Ease::InStrong, 0.5f, 1 / 32.f},
      {Ease::OutStrong, 0.5f, 31 / 32.f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
      {Ease::InExpo, 0.5f, 1 / 32.f},
      {Ease::OutExpo, 0.5f, 31 / 32.f},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {Ease::OutElastic, 0.5f, 1 + 1 / 64.f},  // 2^-5 · sin(150°) above the end
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::Custom, 0.5f, 0.5f},
      {Ease::Custom, 0.25f, 0.15625f},  // smoothstep
      {static_cast<Ease>(99), 0.5f, 0.75f},  // unknown numbers ease out like quad
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ease " + std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, InOutKindsArePointSymmetricAboutTheMiddle) {
  // The step of 3 relies on the enum listing each family as in, out, in-out. An enumerator
  // inserted between these families would make the loop land on the wrong kinds.
  for (int kind = static_cast<int>(Ease::InOutSine); kind <= static_cast<int>(Ease::InOutBounce); kind += 3) {
    SCOPED_TRACE("ease " + std::to_string(kind));
    // 1/64 is exact in binary, so t reaches 1 without drift and 1 - t is exact too. What the
    // tolerance absorbs is the rounding inside the curves.
    for (float t = 0; t <= 1; t += 1 / 64.f)
      EXPECT_NEAR(evaluateEase(static_cast<Ease>(kind), t) + evaluateEase(static_cast<Ease>(kind), 1 - t), 1, 2e-5f);
  }
}

TEST(Ease, ElasticAndBackOvershoot) {
  struct Case {
    Ease ease;
    bool dipsBelowZero;
    bool risesAboveOne;
  };
  const Case cases[] = {
      {Ease::InElastic, true, false}, {Ease::OutElastic, false, true}, {Ease::InOutElastic, true, true},
      {Ease::InBack, true, false},    {Ease::OutBack, false, true},    {Ease::InOutBack, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ease " + std::to_string(static_cast<int>(c.ease)));
    const std::vector<float> v = sampleEase(c.ease);
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    // Comparing booleans checks both directions: a curve marked false must stay on its side of the
    // range, just as one marked true must leave it.
    EXPECT_EQ(*low < 0, c.dipsBelowZero) << *low;
    EXPECT_EQ(*high > 1, c.risesAboveOne) << *high;
  }
  // Penner's back overshoots by about 10 %.
  const std::vector<float> back = sampleEase(Ease::OutBack);
  EXPECT_NEAR(*std::max_element(back.begin(), back.end()), 1.1f, 0.01f);
}

TEST(Ease, BounceStaysInsideTheRangeAndTouchesTheEndBeforeFinishing) {
  // 2750 steps put samples right on the landings: 1/2.75 is sample 1000, 2/2.75 is sample 2000 and
  // 2.5/2.75 is sample 2500. Those are the points where the curve touches 1 and rounding could
  // push it over.
  const std::vector<float> v = sampleEase(Ease::OutBounce, 2750);
  EXPECT_GE(*std::min_element(v.begin(), v.end()), 0.f);
  EXPECT_LE(*std::max_element(v.begin(), v.end()), 1.f + 1e-6f);
  EXPECT_NEAR(evaluateEase(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);  // the first landing
}

// --- tweens on a running engine ----------------------------------------------------------------

// Frames of a quarter second keep game time exact in floats.
constexpr float kFrame = 0.25f;

// GoogleTest builds a new fixture for each test, so the engine, its time scale, its custom curve
// and the counter start fresh. Cases looped inside one test share them, which is why such loops
// reset completions themselves.
class TweenTest : public ::testing::Test {
 protected:
  TestEngine t;
  Engine& engine() { return *t; }
  TweenEngine& tweens() { return t->tweens(); }
  int completions = 0;
  // Every callback made here raises the same counter, so a test learns how many tweens completed
  // but not which ones.
  std::function<void()> countCompletion() {
    return [this] { ++completions; };
  }
  // Seconds are real time per frame; the engine's time scale decides how much game time passes. At
  // normal speed frames(4) is one second.
  void frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine().frame(seconds);
  }
};

// Read and write must use the same space as the property, or the start and end checks would
// compare different things. Plain function pointers suffice because the lambdas in the table
// capture nothing.
struct PropertyCase {
  const char* name;
  TweenProperty property;
  Vec3 (*read)(const Object&);
  void (*write)(Object&, Vec3);
};
const PropertyCase kProperties[] = {
    {"position", TweenProperty::Position, [](const Object& o) { return o.position(); },
     [](Object& o, Vec3 v) { o.setPosition(v); }},
    {"local position", TweenProperty::LocalPosition, [](const Object& o) { return o.localPosition(); },
     [](Object& o, Vec3 v) { o.setLocalPosition(v); }},
    {"local scale", TweenProperty::LocalScale, [](const Object& o) { return o.localScale(); },
     [](Object& o, Vec3 v) { o.setLocalScale(v); }},
};

TEST_F(TweenTest, EachPropertyEasesToItsEndExactlyAndCompletesOnce) {
  for (const PropertyCase& p : kProperties) {
    SCOPED_TRACE(p.name);
    Object& o = engine().createObject(p.name);
    // 4.1, -2.3 and 0.7 have no exact float form, so computing start + (end - start) could miss
    // them by a rounding step. The exact check after the last frame therefore wants the end value
    // itself written.
    const Vec3 start{1, 2, 3}, end{4.1f, -2.3f, 0.7f};
    p.write(o, start);
    completions = 0;
    tweens().to(o, p.property, end, 1, Ease::OutBack, countCompletion());
    EXPECT_TRUE(tweens().isTweening(o));

    // Two frames are 0.5 s of a 1 s tween. OutBack is already above 1 there, so this also shows
    // that the overshoot is not clamped.
    frames(2);
    expectVec(p.read(o), lerp(start, end, evaluateEase(Ease::OutBack, 0.5f)), 1e-5f);
    frames(1);
    EXPECT_EQ(completions, 0);
    frames(1);
    expectVec(p.read(o), end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens().isTweening(o));
    // A further second of frames would reveal a finished tween that still writes or calls back
    // again.
    frames(4);
    expectVec(p.read(o), end);
    EXPECT_EQ(completions, 1);
  }
  EXPECT_EQ(tweens().running(), 0u);
}

TEST_F(TweenTest, ShorthandsTweenTheirProperty) {
  Object& a = engine().createObject("a");
  Object& b = engine().createObject("b");
  Object& c = engine().createObject("c");
  tweens().move(a, {1, 1}, 0.5f);
  tweens().moveLocal(b, {2, 2}, 0.5f);
  tweens().scale(c, {3, 3, 3}, 0.5f);
  EXPECT_EQ(tweens().running(), 3u);
  frames(2);
  expectVec(a.position(), {1, 1});
  expectVec(b.localPosition(), {2, 2});
  expectVec(c.localScale(), {3, 3, 3});
  EXPECT_EQ(tweens().running(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Object& o = engine().createObject("o");
  tweens().moveLocal(o, {8, 0}, 1);
  frames(2);
  // OutQuad at one half is 0.75, and 0.75 · 8 = 6; a linear default would give 4.
  expectVec(o.localPosition(), {6, 0});
}

TEST_F(TweenTest, LocalAndWorldTweensUnderAMovedScaledParent) {
  struct Case {
    const char* name;
    TweenProperty property;
    Vec3 end;
    Vec3 expectedLocal;
    Vec3 expectedWorld;
  };
  // The parent sits at (10, 5) scaled by 2 and moves to (20, 5) halfway through.
  const Case cases[] = {
      {"local", TweenProperty::LocalPosition, {3, 0}, {3, 0}, {26, 5}},
      {"world", TweenProperty::Position, {0, 0}, {-10, -2.5f}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& parent = engine().createObject(std::string("parent ") + c.name);
    parent.setLocalPosition({10, 5});
    parent.setLocalScale({2, 2, 1});
    Object& child = parent.addChild("child");
    child.setLocalPosition({1, 1});
    completions = 0;
    tweens().to(child, c.property, c.end, 1, Ease::InOutCubic, countCompletion());
    frames(2);
    // Moving the parent midway separates the two spaces. The local tween ends at 20 + 2 · 3 = 26
    // in world x. The world tween needs local x (0 - 20) / 2 = -10; an end converted to local
    // space only once, at the start, would be -5 and leave the child at world x 10.
    parent.setLocalPosition({20, 5});
    frames(2);
    expectVec(child.localPosition(), c.expectedLocal, 1e-5f);
    expectVec(child.position(), c.expectedWorld, 1e-5f);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, ScaleTweenIsLocalUnderAScaledParent) {
  Object& parent = engine().createObject("parent");
  parent.setLocalScale({2, 2, 1});
  Object& child = parent.addChild("child");
  tweens().scale(child, {3, 0.5f, 1}, 0.5f);
  frames(2);
  expectVec(child.localScale(), {3, 0.5f, 1});
  // World scale is the parent's times the child's: 2 · 3 = 6 and 2 · 0.5 = 1.
  expectVec(child.lossyScale(), {6, 1, 1}, 1e-6f);
}

TEST_F(TweenTest, PausedGameTimeHoldsTweensAndTheirCompletion) {
  Object& o = engine().createObject("o");
  tweens().moveLocal(o, {4, 0}, 1, Ease::Linear, countCompletion());
  frames(1);
  expectVec(o.localPosition(), {1, 0});
  engine().setTimeScale(0);
  frames(40);
  expectVec(o.localPosition(), {1, 0});
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweens().isTweening(o));

  engine().setTimeScale(0.5f);  // half speed: six more quarter-second frames for the rest
  // Each frame now adds 0.125 s. Five of them bring the tween from 0.25 to 0.875 s, and 0.875 · 4
  // = 3.5.
  frames(5);
  EXPECT_EQ(completions, 0);
  expectVec(o.localPosition(), {3.5f, 0});
  frames(1);
  expectVec(o.localPosition(), {4, 0});
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NoDurationJumpsToTheEndOnTheNextUpdateEvenWhilePaused) {
  for (float duration : {0.f, -1.f, kNaN}) {
    SCOPED_TRACE(duration);
    Object& o = engine().createObject("o");
    completions = 0;
    // With game time stopped no progress can build up, so the jump must not depend on time having
    // passed.
    engine().setTimeScale(0);
    tweens().moveLocal(o, {5, 5}, duration, Ease::OutQuad, countCompletion());
    expectVec(o.localPosition(), {0, 0});  // nothing happens before an update
    frames(1);
    expectVec(o.localPosition(), {5, 5});
    EXPECT_EQ(completions, 1);
    frames(2);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, TweensOnOnePropertyRunSideBySideAndTheLaterWritesLast) {
  Object& o = engine().createObject("o");
  int firstDone = 0, secondDone = 0;
  tweens().moveLocal(o, {10, 0}, 1, Ease::Linear, [&] { ++firstDone; });
  tweens().moveLocal(o, {-10, 0}, 2, Ease::Linear, [&] { ++secondDone; });
  EXPECT_EQ(tweens().running(), 2u);
  frames(2);
  // At 0.5 s the first tween alone would give 5 and the second gives -10 · 0.25 = -2.5. The second
  // was started later, so its write is the one left after the update.
  expectVec(o.localPosition(), {-2.5f, 0});
  frames(2);
  expectVec(o.localPosition(), {-5, 0});
  // A tween completes on its own clock even when another one overwrites its value in the same
  // frame.
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(tweens().running(), 1u);
  frames(4);
  expectVec(o.localPosition(), {-10, 0});
  EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenTest, AnEarlierTweenTakesOverOnceTheLaterOneHasEnded) {
  Object& o = engine().createObject("o");
  tweens().moveLocal(o, {8, 0}, 2, Ease::Linear);
  tweens().moveLocal(o, {-1, 0}, 0.5f, Ease::Linear);
  frames(2);
  expectVec(o.localPosition(), {-1, 0});
  frames(1);
  // At 0.75 of 2 s the first tween gives 8 · 0.375 = 3, measured from its own start at 0 and not
  // from the -1 the other left behind. The object therefore jumps at this point.
  expectVec(o.localPosition(), {3, 0});  // the first one, three eighths of the way
}

TEST_F(TweenTest, TweensOfDifferentPropertiesOfOneObjectAllApply) {
  Object& o = engine().createObject("o");
  tweens().move(o, {2, 0}, 0.5f);
  tweens().scale(o, {2, 2, 2}, 0.5f);
  frames(2);
  expectVec(o.position(), {2, 0});
  expectVec(o.localScale(), {2, 2, 2});
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensQuietly) {
  Object& parent = engine().createObject("parent");
  Object& child = parent.addChild("child");
  Object& other = engine().createObject("other");
  tweens().move(parent, {5, 0}, 1, Ease::Linear, countCompletion());
  tweens().scale(child, {2, 2, 2}, 1, Ease::Linear, countCompletion());
  tweens().move(other, {5, 0}, 1, Ease::Linear, countCompletion());
  frames(2);
  // Destroying the parent takes the child with it, so two of the three tweens must go. The checks
  // run before another frame, so the tweens have to stop counting at once and not at the next
  // update.
  engine().destroy(&parent);
  EXPECT_FALSE(tweens().isTweening(parent));
  EXPECT_FALSE(tweens().isTweening(child));
  EXPECT_EQ(tweens().running(), 1u);
  frames(4);
  EXPECT_EQ(completions, 1);  // only `other`'s
  expectVec(other.position(), {5, 0});
  EXPECT_EQ(tweens().running(), 0u);
}

TEST_F(TweenTest, CompletionNeedsItsOwnerStillThere) {
  enum class Fate { Kept, ComponentDestroyed, OwnerObjectDestroyed };
  for (Fate fate : {Fate::Kept, Fate::ComponentDestroyed, Fate::OwnerObjectDestroyed}) {
    SCOPED_TRACE(static_cast<int>(fate));
    Object& target = engine().createObject("target");
    Object& ownerObject = engine().createObject("owner");
    Probe& owner = ownerObject.addComponent<Probe>();
    completions = 0;
    // The last argument names the component the callback depends on. The callback itself touches
    // only the fixture, so a call made after the owner is gone would show up in the counter.
    tweens().moveLocal(target, {1, 0}, 1, Ease::Linear, countCompletion(), &owner);
    frames(1);
    if (fate == Fate::ComponentDestroyed) engine().destroy(&owner);
    if (fate == Fate::OwnerObjectDestroyed) engine().destroy(&ownerObject);
    frames(4);
    expectVec(target.localPosition(), {1, 0});  // the tween itself runs on either way
    EXPECT_EQ(completions, fate == Fate::Kept ? 1 : 0);
  }
}

TEST_F(TweenTest, CompletionCanChainATweenThatStartsAtTheNextUpdate) {
  Object& o = engine().createObject("o");
  uint64_t chained = 0;
  // The callback runs inside the engine's update and starts a tween there, so the tween list has
  // to cope with growing while it is being processed. The captured locals must outlive the frames
  // that may call it.
  tweens().moveLocal(o, {4, 0}, 0.5f, Ease::Linear, [&] {
    chained = tweens().moveLocal(o, {0, 0}, 1, Ease::Linear, countCompletion());
  });
  frames(2);
  EXPECT_NE(chained, 0u);
  expectVec(o.localPosition(), {4, 0});  // the chained tween has not moved it yet
  // The finished tween no longer counts; the one left is the chained tween.
  EXPECT_EQ(tweens().running(), 1u);
  EXPECT_TRUE(tweens().isTweening(o));
  frames(1);
  // The chained tween starts from 4, where the first one ended, and one frame of its 1 s takes it
  // a quarter of the way to 0.
  expectVec(o.localPosition(), {3, 0});
  frames(3);
  expectVec(o.localPosition(), {0, 0});
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletionMayDestroyObjects) {
  Object& o = engine().createObject("o");
  // This fires on the first frame, while the scale tween on the same object is still waiting its
  // turn in that update. That tween must then end without touching the object or calling back.
  tweens().moveLocal(o, {1, 0}, 0.25f, Ease::Linear, [&] { engine().destroy(&o); });
  tweens().scale(o, {2, 2, 2}, 1, Ease::Linear, countCompletion());
  // Six frames are 1.5 s, past the time when the scale tween would have completed.
  frames(6);
  EXPECT_EQ(engine().find("o"), nullptr);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens().running(), 0u);
}

TEST_F(TweenTest, CancelStopsInPlaceWithoutCallback) {
  Object& o = engine().createObject("o");
  const uint64_t id = tweens().moveLocal(o, {4, 0}, 1, Ease::Linear, countCompletion());
  tweens().scale(o, {2, 2, 2}, 1, Ease::Linear, countCompletion());
  Object& other = engine().createObject("other");
  tweens().scale(other, {3, 3, 3}, 1, Ease::Linear);
  frames(1);
  EXPECT_TRUE(tweens().cancel(id));
  // An id works once: after a cancel it is unknown, and 0 is never a running tween.
  EXPECT_FALSE(tweens().cancel(id));
  EXPECT_FALSE(tweens().cancel(0));
  // The move is already cancelled, so only the scale tween is left to count, and the tween on the
  // other object is not included.
  EXPECT_EQ(tweens().cancelAll(o), 1u);
  EXPECT_FALSE(tweens().isTweening(o));
  frames(4);
  expectVec(o.localPosition(), {1, 0});
  // One frame took the scale a quarter of the way from 1 to 2, and cancelling leaves it there
  // instead of restoring or finishing it.
  expectVec(o.localScale(), {1.25f, 1.25f, 1.25f});
  expectVec(other.localScale(), {3, 3, 3});
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallbackCanCancelATweenLaterInTheSameUpdate) {
  Object& o = engine().createObject("o");
  uint64_t later = 0;
  // The id is captured by reference because the second tween does not exist yet; the callback
  // reads it only when it runs.
  tweens().moveLocal(o, {1, 0}, 0.25f, Ease::Linear, [&] { tweens().cancel(later); });
  later = tweens().scale(o, {5, 5, 5}, 0.25f, Ease::Linear, countCompletion());
  frames(2);
  // Both tweens are due on the first frame. The scale stays at 1 only if each tween writes and
  // calls back before the next one is handled; writing all values first would already have set 5.
  expectVec(o.localScale(), {1, 1, 1});
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CustomCurveIsSmoothstepUntilReplaced) {
  Object& o = engine().createObject("o");
  // Plays a fresh half-second tween from 0 to 1 and returns x after one of its two frames, which
  // is the curve's value at t = 0.5.
  auto halfway = [&] {
    o.setLocalPosition({0, 0});
    tweens().moveLocal(o, {1, 0}, 0.5f, Ease::Custom);
    frames(1);
    const float x = o.localPosition().x;
    frames(1);
    EXPECT_EQ(o.localPosition().x, 1.f);  // the end is the end whatever the curve says
    return x;
  };
  EXPECT_NEAR(halfway(), 0.5f, 1e-6f);
  // At t = 0.5 this gives 0.125 · 0.5 = 0.0625. It reaches only 0.5 at t = 1, so the helper's end
  // check shows that the last write does not come from the curve.
  tweens().setCustomCurve([](float t) { return t * t * t * 0.5f; });
  EXPECT_NEAR(halfway(), 0.0625f, 1e-6f);
  // A NaN result must not reach the object's position; the value falls back to the 0.5 that
  // smoothstep gives here.
  tweens().setCustomCurve([](float) { return kNaN; });
  EXPECT_NEAR(halfway(), 0.5f, 1e-6f);
  // An empty function removes the custom curve and brings the default back.
  tweens().setCustomCurve({});
  EXPECT_NEAR(halfway(), 0.5f, 1e-6f);
  // Other eases ignore the custom curve.
  tweens().setCustomCurve([](float) { return 0.f; });
  tweens().moveLocal(o, {2, 0}, 0.5f, Ease::Linear);
  frames(1);
  // The last helper run left x at 1, so halfway to 2 is 1.5; a tween using the constant curve
  // would still be at 1.
  EXPECT_NEAR(o.localPosition().x, 1.5f, 1e-6f);
}

TEST_F(TweenTest, NothingElseCountsAsTweening) {
  Object& a = engine().createObject("a");
  Object& b = engine().createObject("b");
  EXPECT_FALSE(tweens().isTweening(a));
  tweens().move(a, {1, 1}, 1);
  EXPECT_TRUE(tweens().isTweening(a));
  EXPECT_FALSE(tweens().isTweening(b));
}

}  // namespace
}  // namespace pimble::testing
