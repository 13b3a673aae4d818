// Deferred calls and messages reach methods by their registered names, on game time.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/scheduler.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

TEST(NamedCalls, OnceAfterADelayOnGameTime) {
  TestEngine t;
  Probe& p = t->createObject("a").addComponent<Probe>();
  p.invoke("Bump", 0.5f);
  // Stopping at 0.45 and then at 0.55 s leaves a margin on both sides of the delay, so the test
  // does not hang on the frame in which 0.5 is reached.
  t.run(0.45);
  EXPECT_EQ(p.counter, 0);
  t.run(0.1);
  EXPECT_EQ(p.counter, 1);
  // A further second shows that the call does not repeat.
  t.run(1);
  EXPECT_EQ(p.counter, 1);
  EXPECT_FALSE(p.isInvoking());
}

TEST(NamedCalls, StandStillWhilePaused) {
  TestEngine t;
  Probe& p = t->createObject("a").addComponent<Probe>();
  p.invoke("Bump", 0.5f);
  t->setTimeScale(0);
  t.run(5);
  EXPECT_EQ(p.counter, 0);
  t->setTimeScale(1);
  // None of the delay passed during the pause, so the full 0.5 s is still to run.
  t.run(0.55);
  EXPECT_EQ(p.counter, 1);
}

TEST(NamedCalls, HalfTimeScaleHalvesTheClock) {
  TestEngine t;
  Probe& p = t->createObject("a").addComponent<Probe>();
  p.invoke("Bump", 1);
  t->setTimeScale(0.5f);
  // Half of 1.9 s is 0.95 s of game time, just short of the delay; 0.2 s more makes 1.05.
  t.run(1.9);
  EXPECT_EQ(p.counter, 0);
  t.run(0.2);
  EXPECT_EQ(p.counter, 1);
}

TEST(NamedCalls, RepeatingWithFirstDelayAndPeriodUntilCancelled) {
  TestEngine t;
  Probe& p = t->createObject("a").addComponent<Probe>();
  p.invokeRepeating("Bump", 1, 0.5f);
  t.run(0.95);
  EXPECT_EQ(p.counter, 0);
  // Game time reaches 2.02 here, just past the third call and well before a fourth at 2.5.
  t.run(1.07);  // calls at 1.0, 1.5, 2.0
  EXPECT_EQ(p.counter, 3);
  p.cancelInvoke();
  t.run(2);
  EXPECT_EQ(p.counter, 3);
}

TEST(NamedCalls, CancelRemovesEveryPendingCallOfThatComponentOnly) {
  TestEngine t;
  Probe& a = t->createObject("a").addComponent<Probe>();
  Probe& b = t->createObject("b").addComponent<Probe>();
  a.invoke("Bump", 0.1f);
  a.invoke("Bump", 0.2f);
  b.invoke("Bump", 0.1f);
  // Both of a's calls go at once, while b's call of the same name stays.
  a.cancelInvoke();
  t.run(0.5);
  EXPECT_EQ(a.counter, 0);
  EXPECT_EQ(b.counter, 1);
}

TEST(NamedCalls, CallsOfADestroyedComponentAreDropped) {
  TestEngine t;
  Object& o = t->createObject("a");
  o.addComponent<Probe>().invoke("Bump", 0.2f);
  // The object goes at the end of a frame, before the 0.2 s are up, so the call comes due with no
  // receiver. The Probe's counter is gone too, hence the look at the recorded calls.
  t->destroy(&o);
  t.run(0.5);
  EXPECT_TRUE(t.callsWith("Bump").empty());
}

TEST(NamedCalls, UnknownMethodNameFailsLoudly) {
  TestEngine t;
  Probe& p = t->createObject("a").addComponent<Probe>();
  // The name is checked when the call is requested, not when it comes due, and nothing is left in
  // the queue.
  EXPECT_THROW(p.invoke("Bummp", 1), std::logic_error);
  EXPECT_EQ(t->scheduler().size(), 0u);
}

TEST(NamedMessages, ReachEveryComponentThatHasTheMethod) {
  TestEngine t;
  Object& o = t->createObject("a");
  Probe& first = o.addComponent<Probe>();
  Probe& second = o.addComponent<Probe>();
  // The result is the number of components that took the message.
  EXPECT_EQ(t->sendMessage(o, "Bump"), 2);
  EXPECT_EQ(first.counter, 1);
  EXPECT_EQ(second.counter, 1);
}

TEST(NamedMessages, UnknownNamesAndMissingReceiversAreIgnored) {
  TestEngine t;
  Object& o = t->createObject("a");
  EXPECT_EQ(t->sendMessage(o, "Bump"), 0);
  Probe& p = o.addComponent<Probe>();
  // Unlike invoke, a message with an unknown name does not throw; it reports 0 receivers.
  EXPECT_EQ(t->sendMessage(o, "NoSuchMethod"), 0);
  EXPECT_EQ(p.counter, 0);
}

TEST(NamedMessages, ArgumentsMustFit) {
  TestEngine t;
  Object& o = t->createObject("a");
  Probe& p = o.addComponent<Probe>();
  struct Case {
    std::string method;
    Arg arg;
    int received;
  };
  const Case cases[] = {
      {"Add", 3, 1},          {"Add", std::string("3"), 0}, {"SetNumber", 2, 1},  // an integer widens
      {"SetNumber", 2.5f, 1}, {"Say", std::string("hi"), 1}, {"Bump", Arg{}, 1},
      {"Add", Arg{}, 0},
  };
  // All cases go to the same Probe, so their effects add up: Add gives 3 and Bump 1. The text "3"
  // is not turned into a number, and Add without an argument is refused.
  for (const Case& c : cases) EXPECT_EQ(t->sendMessage(o, c.method, c.arg), c.received) << c.method;
  EXPECT_EQ(p.counter, 3 + 1);
  EXPECT_EQ(p.lastNumber, 2.5f);
  EXPECT_EQ(p.lastText, "hi");
}

TEST(NamedMessages, InactiveObjectsReceiveNothing) {
  TestEngine t;
  Object& o = t->createObject("a");
  Probe& p = o.addComponent<Probe>();
  o.setActive(false);
  EXPECT_EQ(t->sendMessage(o, "Bump"), 0);
  EXPECT_EQ(p.counter, 0);
}

}  // namespace
}  // namespace pimble::testing
