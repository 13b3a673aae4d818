// Trigger contacts and point tests between 2D colliders.
#include <gtest/gtest.h>

#include "engine/physics/physics2d.h"
#include "support/test_engine.h"

namespace pimble::testing {
namespace {

// Two objects five units apart, each with a collider and a Probe whose recorded calls read as
// name.event, such as tool.enter. The pointers reach into the scene held by t, so they are good
// only while the Pair stands.
struct Pair {
  TestEngine t;
  Object* tool;
  Object* mark;
  BoxCollider2D* toolBox;
  CircleCollider2D* markCircle;

  Pair() {
    tool = &t->createObject("tool");
    toolBox = &tool->addComponent<BoxCollider2D>();
    tool->addComponent<Probe>();
    mark = &t->createObject("mark");
    markCircle = &mark->addComponent<CircleCollider2D>();
    // A contact needs a trigger on at least one side. The test with two solid colliders turns this
    // off and then expects no calls.
    markCircle->isTrigger = true;
    mark->addComponent<Probe>();
    mark->setLocalPosition({5, 0, 0});
  }
};

TEST(Contacts, BeginEachStepEnd) {
  Pair p;
  p.t.run(0.1);
  EXPECT_TRUE(p.t.callsWith("enter").empty());
  p.tool->setLocalPosition({5, 0.5f, 0});
  p.t.clearCalls();
  p.t.run(1.0);
  EXPECT_EQ(p.t.callsWith("tool.enter").size(), 1u);
  EXPECT_EQ(p.t.callsWith("mark.enter").size(), 1u);
  // One second of game time holds 50 physics steps: the first begins, the other 49 stay.
  EXPECT_EQ(p.t.callsWith("tool.stay").size(), 49u);
  p.tool->setLocalPosition({0, 0, 0});
  // At 50 steps a second, 0.05 s covers two steps of 0.02 s, enough for one to notice that the
  // shapes have parted.
  p.t.run(0.05);
  EXPECT_EQ(p.t.callsWith("tool.exit").size(), 1u);
  EXPECT_EQ(p.t.callsWith("mark.exit").size(), 1u);
}

TEST(Contacts, StepsFollowGameTimeAndStopWhilePaused) {
  Pair p;
  p.tool->setLocalPosition({5, 0, 0});
  p.t->setTimeScale(0.5f);
  p.t.run(1.0);
  // One second at half speed is 0.5 s of game time, so 25 steps. Each step gives the tool either
  // an enter or a stay, hence the sum.
  EXPECT_EQ(p.t.callsWith("tool.enter").size() + p.t.callsWith("tool.stay").size(), 25u);
  p.t->setTimeScale(0);
  p.t.clearCalls();
  p.t.run(1.0);
  EXPECT_TRUE(p.t.callsWith("tool.").empty() || p.t.callsWith("stay").empty());
  EXPECT_TRUE(p.t.callsWith("stay").empty());
}

TEST(Contacts, TwoSolidCollidersDoNotTouch) {
  Pair p;
  p.markCircle->isTrigger = false;
  p.tool->setLocalPosition({5, 0, 0});
  p.t.run(0.2);
  EXPECT_TRUE(p.t.callsWith("enter").empty());
}

TEST(Contacts, DisablingOrDestroyingAColliderEndsItsContacts) {
  Pair p;
  p.tool->setLocalPosition({5, 0, 0});
  p.t.run(0.1);
  p.t.clearCalls();
  p.markCircle->setEnabled(false);
  // The exits come from setEnabled itself, with no step run in between: one for the tool and one
  // for the mark.
  EXPECT_EQ(p.t.callsWith("exit").size(), 2u);
  p.t.run(0.1);
  EXPECT_TRUE(p.t.callsWith("stay").empty());
  // The shapes still overlap, so switching the collider back on begins a new contact with its own
  // enter.
  p.markCircle->setEnabled(true);
  p.t.run(0.05);
  EXPECT_EQ(p.t.callsWith("tool.enter").size(), 1u);
  p.t.clearCalls();
  p.t->destroy(p.mark);
  p.t->frame(0.016f);  // the mark still stands until the end of this frame, then goes
  EXPECT_EQ(p.t.count("tool.exit"), 1u);
  p.t.clearCalls();
  p.t.run(0.1);
  // With the mark gone, the tool's calls must all be updates; a stray stay or exit would make the
  // two counts differ.
  EXPECT_TRUE(p.t.callsWith("tool.").size() == p.t.count("tool.update"));
}

TEST(Contacts, DisabledComponentsStillHearContacts) {
  Pair p;
  // This disables the listening Probe, not the collider, so the contact itself still takes place.
  p.mark->getComponent<Probe>()->setEnabled(false);
  p.tool->setLocalPosition({5, 0, 0});
  p.t.run(0.05);
  EXPECT_EQ(p.t.callsWith("mark.enter").size(), 1u);
}

TEST(Colliders, PointInsideEachShape) {
  TestEngine t;
  Object& o = t->createObject("o");
  o.setLocalPosition({1, 1, 0});
  o.setLocalRotation(45);
  auto& box = o.addComponent<BoxCollider2D>();
  box.size = {2, 2};
  box.offset = {0, 0};
  Object& c = t->createObject("c");
  auto& circle = c.addComponent<CircleCollider2D>();
  // The scale doubles the radius of 0.5 to 1 in the world, so 0.9 is inside and 1.1 outside.
  c.setLocalScale({2, 2, 1});
  circle.radius = 0.5f;
  Object& g = t->createObject("g");
  auto& poly = g.addComponent<PolygonCollider2D>();
  poly.points = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};  // concave: a notch from the top

  struct Case {
    Collider2D* collider;
    Vec2 point;
    bool inside;
  };
  // The notch's right edge runs from (2, 1) to (4, 4). At x 3.5 it is at y 3.25, so (3.5, 3) lies
  // just below it, inside the right arm.
  const Case cases[] = {
      {&box, {1, 1}, true},      {&box, {1, 2.3f}, true},  // the rotated box reaches up to 1 + √2
      {&box, {2.05f, 2.05f}, false}, {&circle, {0.9f, 0}, true}, {&circle, {0, 1.1f}, false},
      {&poly, {1, 0.5f}, true},  {&poly, {2, 3}, false},     {&poly, {3.5f, 3}, true},
  };
  for (const Case& k : cases)
    EXPECT_EQ(k.collider->overlapPoint(k.point), k.inside) << k.collider->object().name() << " " << k.point.x
                                                           << "," << k.point.y;
  box.setEnabled(false);
  EXPECT_FALSE(box.overlapPoint({1, 1})) << "a disabled collider contains no point";
}

TEST(Colliders, BoxSizeIsReadAndWritten) {
  TestEngine t;
  auto& box = t->createObject("o").addComponent<BoxCollider2D>();
  // Width 1 reaches 0.5 from the centre and width 2 reaches 1, so x 0.8 tells the two sizes apart.
  box.size = {1, 1};
  EXPECT_FALSE(box.overlapPoint({0.8f, 0}));
  box.size = {2, 1};
  EXPECT_TRUE(box.overlapPoint({0.8f, 0}));
}

}  // namespace
}  // namespace pimble::testing
