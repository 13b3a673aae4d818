// The sweep that finds touching pairs gives exactly the contacts and calls of testing every
// pair, on random scenes of mixed shapes that move, turn, grow and switch on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics2d.h"
#include "platform/random.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

// Writes every contact call as "<self> <call> <other>".
class ContactLog : public Component {
 public:
  static void describe(ClassBuilder<ContactLog>&) {}
  // Borrowed from play(), not owned. note() writes through it without a null check, so it must be
  // set before the first frame can report a contact.
  std::vector<std::string>* log = nullptr;
  void onTriggerEnter2D(Collider2D& other) override { note("enter", other); }
  void onTriggerStay2D(Collider2D& other) override { note("stay", other); }
  void onTriggerExit2D(Collider2D& other) override { note("exit", other); }

 private:
  void note(const char* what, Collider2D& other) {
    log->push_back(object().name() + " " + what + " " + other.object().name());
  }
};

// Adds ContactLog to the test registry, so the engine knows the type when play() puts it on
// objects.
EngineServices withContactLog() {
  auto registry = makeTestRegistry();
  registry->add<ContactLog>("ContactLog");
  EngineServices s;
  s.registry = registry;
  return s;
}

// Builds and plays the same random scene; returns every contact call in order.
std::vector<std::string> play(uint64_t seed, bool everyPair) {
  TestEngine t(withContactLog());
  t->physics().setTestEveryPair(everyPair);
  std::vector<std::string> log;
  // Both runs of a seed must draw the same numbers in the same order. No draw may therefore depend
  // on a contact result, or the two scenes would drift apart.
  Random random(seed);
  std::vector<Object*> objects;
  for (int i = 0; i < 60; ++i) {
    Object& o = t->createObject("o" + std::to_string(i));
    // Braced lists are evaluated left to right, so x is drawn before y; as plain function
    // arguments the order would be open.
    o.setLocalPosition({random.range(-6.f, 6.f), random.range(-6.f, 6.f), 0});
    o.setLocalRotation(random.range(0.f, 360.f));
    Collider2D* c = nullptr;
    switch (random.range(0, 3)) {
      case 0: {
        auto& box = o.addComponent<BoxCollider2D>();
        // Sizes and radii may come out at or near 0, so very thin shapes are part of the
        // comparison.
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
    // Nine of the 60 objects get a second collider, so one object can be reported more than once
    // for the same neighbour.
    if (i % 7 == 0) o.addComponent<BoxCollider2D>().isTrigger = true;  // two colliders on one object
    o.addComponent<ContactLog>().log = &log;
    objects.push_back(&o);
  }
  for (int step = 0; step < 120; ++step) {
    // Objects that are switched off stay in the list and go on moving, so a later step can switch
    // them on somewhere else.
    for (Object* o : objects) {
      const Vec3 p = o->localPosition();
      o->setLocalPosition({p.x + random.range(-0.3f, 0.3f), p.y + random.range(-0.3f, 0.3f), 0});
      if (random.range(0, 10) == 0) o->setLocalRotation(random.range(0.f, 360.f));
      if (random.range(0, 20) == 0) o->setLocalScale({random.range(0.2f, 2.f), random.range(0.2f, 2.f), 1});
      if (random.range(0, 40) == 0) o->setActive(!o->activeSelf());
    }
    // Contacts are worked out after all objects have changed; 120 such frames make 2.4 s.
    t->frame(0.02f);
  }
  return log;
}

TEST(Broadphase, SameContactCallsAsTestingEveryPair) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<std::string> swept = play(seed, false);
    const std::vector<std::string> everyPair = play(seed, true);
    // Two empty logs would be equal too, so the scene must prove that it produces contacts.
    EXPECT_GT(everyPair.size(), 100u) << "the scene should touch often";
    // Compares the calls in order, so the sweep must report the same pairs in the same sequence,
    // not just the same set.
    EXPECT_EQ(swept, everyPair);
  }
}

}  // namespace
}  // namespace pimble::testing
