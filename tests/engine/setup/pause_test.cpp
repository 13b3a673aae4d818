// A pause that begins halfway through a frame holds that frame's game-time work: deferred calls,
// tweens, animation events and physics steps due in it run in the first frame after the resume.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/animation/animation.h"
#include "engine/physics/physics2d.h"
#include "engine/animation/tween.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

constexpr float kFrame = 1.f / 60;

// Sets the time scale to 0 in its update once armed, as the quit dialog does on the back key.
class Pauser : public Component {
 public:
  static void describe(ClassBuilder<Pauser>& c) { c.method("Pause", &Pauser::Pause); }
  bool armed = false;
  void update() override {
    if (armed) Pause();
  }
  void Pause() {
    armed = false;
    engine().setTimeScale(0);
  }
};

// Pauses the game when its object's collider first touches another.
class PauseOnContact : public Component {
 public:
  static void describe(ClassBuilder<PauseOnContact>&) {}
  void onTriggerEnter2D(Collider2D&) override { engine().setTimeScale(0); }
};

struct PausedEngine : TestEngine {
  PausedEngine() : TestEngine(services()) {}
  static EngineServices services() {
    auto registry = makeTestRegistry();
    registry->add<Pauser>("Pauser");
    registry->add<PauseOnContact>("PauseOnContact");
    EngineServices s;
    s.registry = registry;
    return s;
  }
};

// Each kind of game-time work falls due 0.04 s in, in the third frame, the frame whose update
// pauses the game; the setup returns how often the work has run so far.
struct Case {
  const char* what;
  std::function<std::function<int()>(Engine&)> setup;
};

const Case kCases[] = {
    {"a deferred call",
     [](Engine& e) {
       Probe& p = e.createObject("caller").addComponent<Probe>();
       p.invoke("Bump", 0.04f);
       return std::function<int()>([&p] { return p.counter; });
     }},
    {"a tween's completion",
     [](Engine& e) {
       auto done = std::make_shared<int>(0);
       e.tweens().moveLocal(e.createObject("mover"), {1, 0, 0}, 0.04f, Ease::Linear, [done] { ++*done; });
       return std::function<int()>([done] { return *done; });
     }},
    {"an animation event",
     [](Engine& e) {
       auto controller = std::make_shared<AnimatorController>();
       controller->clips.push_back({"hop", 0, 1, false, {}, {{0.04f, "Bump", {}}}});
       Object& o = e.createObject("hopper");
       Probe& p = o.addComponent<Probe>();
       o.addComponent<Animator>().controller = controller;
       return std::function<int()>([&p] { return p.counter; });
     }},
};

TEST(PauseInAFrame, HoldsGameTimeWorkDueInThatFrameUntilTheResume) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    PausedEngine t;
    Pauser& pauser = t->createObject("dialog").addComponent<Pauser>();
    const std::function<int()> heard = c.setup(*t);
    t->frame(kFrame);
    t->frame(kFrame);
    EXPECT_EQ(heard(), 0) << "not due yet";
    pauser.armed = true;
    t->frame(kFrame);  // due now, but the update has just paused the game
    EXPECT_TRUE(t->paused());
    EXPECT_EQ(heard(), 0);
    t.run(2, kFrame);
    EXPECT_EQ(heard(), 0) << "ran during the pause";
    t->setTimeScale(1);
    t->frame(kFrame);
    EXPECT_EQ(heard(), 1) << "not run in the first frame after the resume";
  }
}

TEST(PauseInAFrame, ADeferredCallThatPausesHoldsTheNextOneDueInTheSameFrame) {
  PausedEngine t;
  Object& o = t->createObject("dialog");
  Pauser& pauser = o.addComponent<Pauser>();
  Probe& next = o.addComponent<Probe>();
  pauser.invoke("Pause", 0.01f);
  next.invoke("Bump", 0.015f);
  t->frame(kFrame);
  EXPECT_TRUE(t->paused());
  EXPECT_EQ(next.counter, 0);
  t->setTimeScale(1);
  t->frame(kFrame);
  EXPECT_EQ(next.counter, 1);
}

TEST(PauseInAFrame, AContactThatPausesHoldsTheFrameRemainingPhysicsSteps) {
  PausedEngine t;
  Object& a = t->createObject("a");
  a.addComponent<BoxCollider2D>().isTrigger = true;
  a.addComponent<PauseOnContact>();
  Object& b = t->createObject("b");
  b.addComponent<BoxCollider2D>();
  b.addComponent<Probe>();
  t->frame(0.07f);  // three steps due: the first begins the contact and pauses
  EXPECT_EQ(t.count("b.enter"), 1u);
  EXPECT_EQ(t.count("b.stay"), 0u);
  EXPECT_EQ(t->time().stepsThisFrame, 1);
  t.run(1, kFrame);
  EXPECT_EQ(t.count("b.stay"), 0u);
  t->setTimeScale(1);
  t->frame(0.001f);  // the two steps still owed run first
  EXPECT_EQ(t.count("b.stay"), 2u);
}

}  // namespace
}  // namespace pimble::testing
