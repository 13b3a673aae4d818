// The grid that finds touching pairs gives exactly the contacts and calls of testing every
// pair, on random scenes of mixed shapes that move, turn, grow and switch on and off; a
// collider switched off by a contact call ends its contacts at once, even halfway through a step;
// an object with nothing that hears contacts is passed by, yet starts hearing them as soon as
// such a component is added, even by a contact call halfway through a step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/core/random.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

// Writes every contact call as "<self> <call> <other>".
class ContactLog : public Component {
 public:
  static void describe(ClassBuilder<ContactLog>&) {}
  std::vector<std::string>* log = nullptr;
  void onTriggerEnter2D(Collider2D& other) override { note("enter", other); }
  void onTriggerStay2D(Collider2D& other) override { note("stay", other); }
  void onTriggerExit2D(Collider2D& other) override { note("exit", other); }

 private:
  void note(const char* what, Collider2D& other) {
    log->push_back(object().name() + " " + what + " " + other.object().name());
  }
};

// Switches a collider off the first time its object stays in contact with anything.
class SwitchOffOnStay : public Component {
 public:
  static void describe(ClassBuilder<SwitchOffOnStay>&) {}
  Handle<Collider2D> target;
  void onTriggerStay2D(Collider2D&) override {
    if (Collider2D* c = target.get()) c->setEnabled(false);
    target.reset();
  }
};

// Gives the other object a log of its own the first time it stays in contact with it.
class HandOverLog : public Component {
 public:
  static void describe(ClassBuilder<HandOverLog>&) {}
  std::vector<std::string>* log = nullptr;
  void onTriggerStay2D(Collider2D& other) override {
    if (log) other.object().addComponent<ContactLog>().log = log;
    log = nullptr;
  }
};

EngineServices withContactLog() {
  auto registry = makeTestRegistry();
  registry->add<ContactLog>("ContactLog");
  registry->add<SwitchOffOnStay>("SwitchOffOnStay");
  registry->add<HandOverLog>("HandOverLog");
  EngineServices s;
  s.registry = registry;
  return s;
}

// Builds and plays the same random scene; returns every contact call in order. A scattered
// scene sends every fifth object far out, so the grid's cells in use are spread thin.
std::vector<std::string> play(uint64_t seed, bool everyPair, bool scattered = false) {
  TestEngine t(withContactLog());
  t->physics().setTestEveryPair(everyPair);
  std::vector<std::string> log;
  Random random(seed);
  std::vector<Object*> objects;
  for (int i = 0; i < 60; ++i) {
    Object& o = t->createObject("o" + std::to_string(i));
    const float reach = scattered && i % 5 == 0 ? 4000.f : 6.f;
    o.setLocalPosition({random.range(-reach, reach), random.range(-reach, reach), 0});
    o.setLocalRotation(random.range(0.f, 360.f));
    Collider2D* c = nullptr;
    switch (random.range(0, 3)) {
      case 0: {
        auto& box = o.addComponent<BoxCollider2D>();
        box.size = {random.range(0.f, 2.f), random.range(0.f, 2.f)};
        c = &box;
        break;
      }
      case 1: {
        auto& circle = o.addComponent<CircleCollider2D>();
        circle.radius = random.range(0.f, 1.2f);
        c = &circle;
        break;
      }
      default: {
        auto& poly = o.addComponent<PolygonCollider2D>();
        poly.points = {{-1, -0.5f}, {1, -0.8f}, {0.2f, 0}, {0.9f, 1}, {-0.6f, 0.7f}};  // concave
        c = &poly;
        break;
      }
    }
    c->isTrigger = random.range(0, 2) == 0;
    c->offset = {random.range(-0.3f, 0.3f), random.range(-0.3f, 0.3f)};
    if (i % 7 == 0) o.addComponent<BoxCollider2D>().isTrigger = true;  // two colliders on one object
    o.addComponent<ContactLog>().log = &log;
    objects.push_back(&o);
  }
  for (int step = 0; step < 120; ++step) {
    for (Object* o : objects) {
      const Vec3 p = o->localPosition();
      o->setLocalPosition({p.x + random.range(-0.3f, 0.3f), p.y + random.range(-0.3f, 0.3f), 0});
      if (random.range(0, 10) == 0) o->setLocalRotation(random.range(0.f, 360.f));
      if (random.range(0, 20) == 0) o->setLocalScale({random.range(0.2f, 2.f), random.range(0.2f, 2.f), 1});
      if (random.range(0, 40) == 0) o->setActive(!o->activeSelf());
    }
    t->frame(0.02f);
  }
  return log;
}

TEST(Broadphase, SameContactCallsAsTestingEveryPair) {
  for (bool scattered : {false, true})
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (scattered ? ", scattered" : ""));
      const std::vector<std::string> swept = play(seed, false, scattered);
      const std::vector<std::string> everyPair = play(seed, true, scattered);
      EXPECT_GT(everyPair.size(), 100u) << "the scene should touch often";
      EXPECT_EQ(swept, everyPair);
    }
}

TEST(Broadphase, ColliderSwitchedOffByAContactCallEndsItsContactsAtOnce) {
  std::vector<std::string> log;  // outlives the engine, whose teardown ends the contacts
  TestEngine t(withContactLog());
  // The tool touches both marks; its contact with the first (lower id) is called first.
  Object& tool = t->createObject("tool");
  tool.addComponent<BoxCollider2D>().size = {4, 1};
  tool.addComponent<ContactLog>().log = &log;
  Object* marks[2];
  for (int i = 0; i < 2; ++i) {
    marks[i] = &t->createObject("mark" + std::to_string(i));
    marks[i]->setLocalPosition({i == 0 ? -1.f : 1.f, 0, 0});
    marks[i]->addComponent<CircleCollider2D>().isTrigger = true;
    marks[i]->addComponent<ContactLog>().log = &log;
  }
  t.run(0.02);
  ASSERT_EQ(t->physics().contactCount(), 2u);
  auto& switcher = marks[0]->addComponent<SwitchOffOnStay>();
  switcher.target = marks[1]->getComponent<CircleCollider2D>();
  log.clear();
  t->frame(0.02f);
  // The second mark's contact ends inside the first stay call, and is not stayed in afterwards.
  EXPECT_EQ(log, (std::vector<std::string>{"tool stay mark0", "mark0 stay tool", "tool exit mark1", "mark1 exit tool"}));
  EXPECT_EQ(t->physics().contactCount(), 1u);
  log.clear();
  t->frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"tool stay mark0", "mark0 stay tool"}));
  marks[1]->getComponent<CircleCollider2D>()->setEnabled(true);
  log.clear();
  t->frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"tool stay mark0", "mark0 stay tool", "tool enter mark1", "mark1 enter tool"}));
}

TEST(Broadphase, OnlyObjectsThatHearContactsAreCalled) {
  std::vector<std::string> log;
  TestEngine t(withContactLog());
  Object& tool = t->createObject("tool");
  tool.addComponent<BoxCollider2D>().size = {4, 1};
  tool.addComponent<ContactLog>().log = &log;
  Object& mark = t->createObject("mark");  // a collider and nothing that hears
  mark.addComponent<CircleCollider2D>().isTrigger = true;
  const auto step = [&](std::vector<std::string> want) {
    log.clear();
    t->frame(0.02f);
    EXPECT_EQ(log, want);
  };
  step({"tool enter mark"});
  step({"tool stay mark"});
  EXPECT_EQ(t->physics().contactCount(), 1u);
  // Added in the middle of the contact, a log hears its next stay and its end.
  auto& late = mark.addComponent<ContactLog>();
  late.log = &log;
  late.setEnabled(false);  // disabled components hear contacts too
  step({"tool stay mark", "mark stay tool"});
  t->destroy(&late);
  step({"tool stay mark", "mark stay tool"});  // it goes at the end of this frame
  step({"tool stay mark"});
  // Given its log by the tool's stay call, the other side hears that same stay.
  tool.addComponent<HandOverLog>().log = &log;
  step({"tool stay mark", "mark stay tool"});
  mark.setLocalPosition({9, 0, 0});
  step({"tool exit mark", "mark exit tool"});
  EXPECT_EQ(t->physics().contactCount(), 0u);
}

}  // namespace
}  // namespace pimble::testing
