// The demonstrating hint hand: it waits, shows the move from the tool to its target with the
// fingertip stopping at the target's edge and the hand trailing outside it, fades, shows it again
// more slowly with the target glowing, steps aside when the child touches the screen, follows
// what is left of a step's marks, and marks its path for scripted runs.
#include <gtest/gtest.h>

#include <cmath>

#include "interaction/hint_hand.h"
#include "interaction_scene.h"

namespace pimble::testing {
namespace {

constexpr Vec2 kTip{-0.1f, -0.45f};

struct HintScene : InteractionScene {
  Object* tool;
  Object* target;
  Object* glow;
  Object* hint;
  HintHand* hand;
  SpriteRenderer* picture;

  explicit HintScene(HintGesture gesture, const std::string& marks = "") {
    tool = &plain("Tool");
    tool->setPosition({-2, -3, 0});
    target = &plain("Mouth");
    target->setPosition({0, 1, 0});
    target->addComponent<BoxCollider2D>().size = {1, 1};
    glow = &plain("Glow", false);
    auto h = draft("Hint");
    h->setActive(false);
    Object& handObject = h->addChild("Hand");
    picture = &handObject.addComponent<SpriteRenderer>();
    picture->sprite = sprite("art/hand.png");
    Object& from = h->addChild("HintFrom");
    Object& to = h->addChild("HintTo");
    hand = &h->addComponent<HintHand>();
    hand->Tool = tool;
    hand->Target = target;
    hand->MarkName = marks;
    hand->Gesture = gesture;
    hand->Glow = glow;
    hand->Hand = picture;
    hand->Fingertip = kTip;
    hand->PathFrom = &from;
    hand->PathTo = &to;
    hint = &adopt(std::move(h));
    frame();
  }
  Vec2 handAt() const { return picture->object().position().xy(); }
  Vec2 fingertip() const {
    const Vec2 at = handAt();
    return {at.x + kTip.x, at.y + (picture->flipY ? -kTip.y : kTip.y)};
  }
  bool drawn() const { return picture->enabled() && picture->color.a > 0.01f; }
  Vec2 marker(const char* name) const { return hint->findChild(name)->position().xy(); }
  // Runs until the hand is drawn or `seconds` pass; the time it took.
  double untilDrawn(double seconds) {
    double waited = 0;
    while (!drawn() && waited < seconds) {
      frame();
      waited += kFrame;
    }
    return waited;
  }
};

bool inside(Vec2 p, Vec2 centre, float half) {
  return std::abs(p.x - centre.x) < half && std::abs(p.y - centre.y) < half;
}

TEST(HintHand, ShowsTheDragToTheTargetWithoutCoveringItThenSlowerWithTheTargetGlowing) {
  HintScene s(HintGesture::Drag);
  s.hint->setActive(true);
  s.frame();
  EXPECT_EQ(s.marker("HintFrom"), (Vec2{-2, -3})) << "the path is there as soon as the hint is";
  EXPECT_EQ(s.marker("HintTo"), (Vec2{0, 1}));
  EXPECT_FALSE(s.drawn()) << "the child gets a moment first";
  EXPECT_NEAR(s.untilDrawn(2), 0.6, 0.05);
  EXPECT_FALSE(s.glow->activeSelf());

  // The first showing: from the tool up to the mouth's lower edge, the hand trailing below.
  float closest = 1e9f;
  double shown = 0;
  while (s.drawn() && shown < 5) {
    EXPECT_TRUE(s.picture->flipY) << "coming from below, the finger points up";
    EXPECT_FALSE(inside(s.handAt(), {0, 1}, 0.5f)) << "the hand never sits on the target";
    EXPECT_LE(s.fingertip().y, 1 - 0.3f) << "the fingertip stops at the target's edge";
    closest = std::min(closest, std::hypot(s.fingertip().x, s.fingertip().y - 1));
    s.frame();
    shown += kFrame;
  }
  EXPECT_LT(closest, 0.5f) << "it reaches the target";
  EXPECT_NEAR(shown, 2.6, 0.2);

  // The repeat, after a longer wait: the target glows and the move is slower.
  const double waited = s.untilDrawn(12);
  EXPECT_GT(waited, 5);
  EXPECT_LT(waited, 9);
  EXPECT_TRUE(s.glow->activeSelf());
  double again = 0;
  while (s.drawn() && again < 8) {
    s.frame();
    again += kFrame;
  }
  EXPECT_GT(again, shown * 1.4) << "more slowly";
  s.run(0.1);
  EXPECT_FALSE(s.glow->activeSelf()) << "the glow goes with the hand";
}

TEST(HintHand, StepsAsideWhenTheChildTouchesAndWaitsAgain) {
  HintScene s(HintGesture::Drag);
  s.hint->setActive(true);
  s.untilDrawn(2);
  ASSERT_TRUE(s.drawn());
  s.down({2, 2});
  EXPECT_FALSE(s.drawn());
  s.up({2, 2});
  s.run(3);
  EXPECT_FALSE(s.drawn()) << "no sooner than the longer wait";
}

TEST(HintHand, FollowsWhatIsLeftOfTheMarksAndTapsControls) {
  struct Case {
    const char* what;
    HintGesture gesture;
    const char* marks;
    Vec2 to;
    float radius;
  };
  const Case cases[] = {
      {"a rub over every drop", HintGesture::Rub, "Drop", {0, 2}, 1},
      {"a drag to the first drop", HintGesture::Drag, "Drop", {-1, 2}, 0},
      {"a tap on the control itself", HintGesture::Tap, "", {-2, -3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HintScene s(c.gesture, c.marks);
    Object& a = s.plain("Drop");
    a.setPosition({-1, 2, 0});
    Object& b = s.plain("Drop");
    b.setPosition({1, 2, 0});
    s.plain("Drop", false).setPosition({5, 5, 0});  // an inactive mark is no longer there
    s.hint->setActive(true);
    s.frame();
    EXPECT_NEAR(s.marker("HintTo").x, c.to.x, 1e-4);
    EXPECT_NEAR(s.marker("HintTo").y, c.to.y, 1e-4);
    EXPECT_NEAR(s.hint->findChild("HintTo")->localScale().x, c.radius, 1e-4);
    if (c.marks[0] == 0) continue;
    s.t->destroy(&a);
    s.frame();
    s.untilDrawn(2);
    EXPECT_NEAR(s.marker("HintTo").x, 1, 1e-4) << "the wiped drop is done";
  }
}

TEST(HintHand, ATapOnAControlByTheFramesEdgeComesFromTheSideWithRoomForTheHand) {
  struct Case {
    const char* what;
    float y;
    bool fromBelow;
  };
  const Case cases[] = {{"low, with room below", -2.5f, true}, {"by the bottom edge", -4.4f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HintScene s(HintGesture::Tap);
    s.tool->setPosition({1, c.y, 0});
    s.tool->addComponent<CircleCollider2D>().radius = 0.5f;
    s.hint->setActive(true);
    s.untilDrawn(2);
    s.run(0.5);
    ASSERT_TRUE(s.drawn());
    EXPECT_EQ(s.picture->flipY, c.fromBelow) << "the finger points up only when the hand is below";
    EXPECT_EQ(s.handAt().y < c.y, c.fromBelow);
    EXPECT_GE(s.handAt().y - 0.45f, -5) << "the whole hand within the frame";
    EXPECT_FALSE(inside(s.handAt(), {1, c.y}, 0.5f)) << "the hand never sits on the control";
  }
}

}  // namespace
}  // namespace pimble::testing
