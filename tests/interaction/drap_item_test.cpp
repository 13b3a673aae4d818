// The draggable tool: press look, drag start and follow, the return after a release with its
// 1-second lock, StopMove and the glides home, a hold cut short by a pause, a tool parked on its
// way home, the kinds that do not move, and the drag lift that every send-home undoes exactly
// once.
#include <gtest/gtest.h>

#include "interaction/get_local_pos_to_use_drap.h"
#include "interaction_scene.h"
#include "engine/animation/tween.h"

namespace pimble::testing {
namespace {

struct DragScene : InteractionScene {
  Animator* eyes;
  Tool tool;

  explicit DragScene(ToolOptions options = {}) {
    eyes = &plain("Eyes").addComponent<Animator>();
    tool = makeTool(*this, "Brush", {-1, -2, 0}, &eyes->object(), options);
    frame();
  }
  int eyeState() const { return eyes->getInteger("state"); }
  bool dragSounding() const { return tool.object->getComponent<AudioSource>()->isPlaying(); }
  // Ready, held and dragged to `to`.
  void grab(Vec2 to) {
    tool.active->Active();
    down(tool.at());
    move(to);
  }
};

TEST(DrapItem, PressOnAnUnusableToolDoesNothing) {
  DragScene s;
  const Vec3 home = s.tool.object->position();
  s.tool.drap->onPointerDown();  // even delivered directly, the disabled collider refuses it
  s.down(s.tool.at());
  s.move({1, 1});
  s.up({1, 1});
  EXPECT_FALSE(s.tool.effect->activeSelf());
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_up.png");
  EXPECT_EQ(s.tool.box->size, (Vec2{1, 1}));
  EXPECT_EQ(s.eyeState(), 0);
  EXPECT_TRUE(s.tool.help1->activeSelf());
  EXPECT_EQ(s.tool.object->position(), home);
  EXPECT_EQ(s.tool.order(), 5);
}

TEST(DrapItem, DragFollowsTheFingerLiftedAndGlidesHomeAfterRelease) {
  DragScene s;
  s.tool.active->Active();
  s.down(s.tool.at());
  // The press look, then the drag start.
  EXPECT_TRUE(s.tool.effect->activeSelf());
  ASSERT_EQ(s.t->journal().sounds.size(), 2u);  // activation, then the drag loop
  EXPECT_EQ(s.t->journal().sounds[1].clip, "sounds/drag.wav");
  EXPECT_TRUE(s.t->journal().sounds[1].loop);
  EXPECT_EQ(s.eyeState(), 1);
  EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_down.png");
  EXPECT_EQ(s.tool.box->size, (Vec2{2, 0.5f}));
  EXPECT_FALSE(s.tool.help1->activeSelf());
  EXPECT_TRUE(s.tool.help2->activeSelf());
  EXPECT_FALSE(s.tool.shadow->activeSelf());
  EXPECT_TRUE(s.tool.drap->isMoving());
  EXPECT_EQ(s.tool.order(), 15);
  EXPECT_EQ(s.tool.partOrder(), 16);

  s.move({1.5f, 2});
  EXPECT_NEAR(s.tool.object->position().x, 1.5f, 1e-4);
  EXPECT_NEAR(s.tool.object->position().y, 2, 1e-4);

  s.up({2, 3});
  // The release frame moves the tool to the release point, and the return starts from there
  // (its first frame of glide already done).
  const float glided = evaluateEase(Ease::OutQuad, kFrame);
  EXPECT_NEAR(s.tool.object->position().x, 2 + (-1 - 2) * glided, 1e-4);
  EXPECT_NEAR(s.tool.object->position().y, 3 + (-2 - 3) * glided, 1e-4);
  EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_up.png");
  EXPECT_EQ(s.tool.box->size, (Vec2{1, 1}));
  EXPECT_EQ(s.eyeState(), 0);
  EXPECT_FALSE(s.tool.effect->activeSelf());
  EXPECT_FALSE(s.dragSounding());
  EXPECT_FALSE(s.tool.help2->activeSelf());
  EXPECT_FALSE(s.tool.usable());
  EXPECT_EQ(s.tool.order(), 15);  // still lifted during the glide

  s.run(1.02);
  EXPECT_NEAR(s.tool.object->position().x, -1, 1e-4);
  EXPECT_NEAR(s.tool.object->position().y, -2, 1e-4);
  EXPECT_TRUE(s.tool.usable());
  EXPECT_TRUE(s.tool.shadow->activeSelf());
  EXPECT_TRUE(s.tool.help1->activeSelf());
  EXPECT_EQ(s.tool.order(), 5);
  EXPECT_EQ(s.tool.partOrder(), 6);
}

TEST(DrapItem, CannotBeTakenForOneSecondAfterRelease) {
  DragScene s;
  s.grab({1, 1});
  s.up({1, 1});
  s.run(0.9);
  s.down(s.tool.at());  // the tool is gliding past the finger, its collider off
  EXPECT_FALSE(s.tool.drap->isMoving());
  s.up(s.tool.at());
  s.run(0.2);
  s.down(s.tool.at());
  EXPECT_TRUE(s.tool.drap->isMoving());
}

TEST(DrapItem, ReleaseAfterStopMoveLeavesTheToolAtTheTargetUntilSentHome) {
  for (const bool activeCollider : {false, true}) {
    SCOPED_TRACE(activeCollider);
    DragScene s;
    s.grab({1, 1});
    s.tool.drap->StopMove();
    EXPECT_FALSE(s.dragSounding());
    EXPECT_EQ(s.eyeState(), 0);
    EXPECT_FALSE(s.tool.effect->activeSelf());
    EXPECT_FALSE(s.tool.help2->activeSelf());
    s.move({2, 2});
    s.up({2, 2});
    s.run(1.5);
    EXPECT_NEAR(s.tool.object->position().x, 1, 1e-4);  // no return, and no following either
    EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_down.png");
    EXPECT_EQ(s.tool.order(), 15);
    EXPECT_FALSE(s.tool.shadow->activeSelf());
    EXPECT_FALSE(s.tool.usable());

    s.tool.drap->SetPosDefault_MoveEff(activeCollider);
    EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_up.png");
    s.run(0.98);
    EXPECT_FALSE(s.tool.usable());
    EXPECT_EQ(s.tool.order(), 15);
    s.run(0.05);
    EXPECT_NEAR(s.tool.object->position().x, -1, 1e-4);
    EXPECT_EQ(s.tool.usable(), activeCollider);
    EXPECT_EQ(s.tool.order(), 5);
    EXPECT_TRUE(s.tool.shadow->activeSelf());
    EXPECT_FALSE(s.tool.help1->activeSelf());  // only a return after a release shows it again
  }
}

TEST(DrapItem, HeldWhenThePauseComesTheToolGoesHomeUsableAfterIt) {
  for (const bool releasedDuringPause : {true, false}) {
    SCOPED_TRACE(releasedDuringPause);
    DragScene s;
    s.grab({1, 1});
    s.pause();
    if (releasedDuringPause) {
      s.up({1, 1});
      // The release has no pause test: the resting look comes back at once.
      EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_up.png");
      EXPECT_FALSE(s.dragSounding());
      EXPECT_EQ(s.eyeState(), 0);
    }
    s.move({2, 0});
    EXPECT_NEAR(s.tool.object->position().x, 1, 1e-4);  // nothing follows during the pause
    s.resume();
    s.move({2, 0});
    EXPECT_FALSE(s.tool.drap->isMoving());
    EXPECT_LT(s.tool.object->position().x, 1) << "no longer following the finger";
    EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_up.png");
    EXPECT_FALSE(s.dragSounding());
    EXPECT_EQ(s.eyeState(), 0);
    EXPECT_FALSE(s.tool.effect->activeSelf());
    if (!releasedDuringPause) s.up({2, 0});
    s.run(1.1);
    EXPECT_NEAR(s.tool.object->position().x, -1, 1e-4);
    EXPECT_NEAR(s.tool.object->position().y, -2, 1e-4);
    EXPECT_TRUE(s.tool.usable());
    EXPECT_TRUE(s.tool.help1->activeSelf());
    EXPECT_EQ(s.tool.order(), 5);
    s.down(s.tool.at());
    EXPECT_TRUE(s.tool.drap->isMoving()) << "usable again";
  }
}

TEST(DrapItem, AToolParkedOnItsWayHomeStaysParked) {
  // The tool finishes its step while it glides home after a release: the step parks it, and the
  // release's return must not hand it back usable and pointed at when its second is up.
  DragScene s;
  s.grab({1, 1});
  s.up({1, 1});
  s.run(0.3);
  s.tool.drap->StopMove();
  s.tool.drap->SetPosDefault_MoveEff(false);
  s.run(2);
  EXPECT_NEAR(s.tool.object->position().x, -1, 1e-4);
  EXPECT_FALSE(s.tool.usable());
  EXPECT_FALSE(s.tool.help1->activeSelf());
  EXPECT_EQ(s.tool.order(), 5);
  EXPECT_EQ(s.tool.partOrder(), 6);
  EXPECT_TRUE(s.tool.shadow->activeSelf());
  // Offered again later, it works as ever.
  s.tool.active->Active();
  s.down(s.tool.at());
  s.move({0, 0});
  EXPECT_EQ(s.tool.order(), 15);
  s.up({0, 0});
  s.run(1.1);
  EXPECT_TRUE(s.tool.usable());
  EXPECT_EQ(s.tool.order(), 5);
}

TEST(DrapItem, OtherKindsShowTheirLookButDoNotMove) {
  DragScene s({.kind = static_cast<TypeAction>(1)});
  s.grab({1, 1});
  EXPECT_FALSE(s.tool.help1->activeSelf());
  EXPECT_TRUE(s.tool.help2->activeSelf());
  EXPECT_EQ(s.tool.renderer->sprite->name, "art/Brush_down.png");
  EXPECT_NEAR(s.tool.object->position().x, -1, 1e-4);
  EXPECT_TRUE(s.tool.shadow->activeSelf());
  EXPECT_EQ(s.tool.order(), 5);
  s.up({1, 1});
  s.run(1.1);
  EXPECT_TRUE(s.tool.help2->activeSelf());
  EXPECT_TRUE(s.tool.usable());
  EXPECT_EQ(s.tool.order(), 5);
}

TEST(DrapItem, SoundOffKeepsTheDragSilent) {
  DragScene s;
  s.soundOff();
  s.grab({1, 1});
  EXPECT_TRUE(s.tool.drap->isMoving());
  EXPECT_TRUE(s.sounds().empty());
}

TEST(DrapItem, OverlappingUsableToolsBothFollowTheFinger) {
  DragScene s;
  Tool other = makeTool(s, "Cup", {-0.8f, -2, 0}, nullptr);
  other.active->Active();
  s.grab({1, 1});
  EXPECT_NEAR(other.object->position().x, 1, 1e-4);
  EXPECT_NEAR(s.tool.object->position().x, 1, 1e-4);
}

// Each drag start lifts the tool once; every path that ends a drag puts it back exactly once, and
// sending a tool home that was never lifted (or twice) does not push it below where it started.
TEST(DrapItem, EveryLiftIsUndoneExactlyOnce) {
  struct Case {
    const char* name;
    void (*play)(DragScene&);
  };
  const Case cases[] = {
      {"release", [](DragScene& s) { s.up({1, 1}); s.run(1.1); }},
      {"stop, glide home", [](DragScene& s) {
         s.tool.drap->StopMove();
         s.tool.drap->SetPosDefault_MoveEff(false);
         s.up({1, 1});
         s.run(1.1);
       }},
      {"stop, sent home twice", [](DragScene& s) {
         s.tool.drap->StopMove();
         s.tool.drap->SetPosDefault_MoveEff(false);
         s.run(1.1);
         s.tool.drap->StopMove();
         s.tool.drap->SetPosDefault_MoveEff(false);
         s.run(1.1);
       }},
      {"glide home while held, then release", [](DragScene& s) {
         s.tool.drap->SetPosDefault_MoveEff(true);
         s.run(1.1);
         s.up({1, 1});
         s.run(1.1);
       }},
      {"stop, jump home, glide home", [](DragScene& s) {
         s.tool.drap->StopMove();
         s.tool.drap->SetPosDefault_NotMoveEff();
         s.tool.drap->SetPosDefault_MoveEff(true);
         s.run(1.1);
       }},
      {"taken again during the return", [](DragScene& s) {
         s.up({1, 1});
         s.run(0.5);
         s.tool.active->Active();
         s.down(s.tool.at());
         s.run(0.6);  // the first return ends while the tool is held again
         s.up({0, 0});
         s.run(1.1);
       }},
      {"stop, then made usable and dragged again", [](DragScene& s) {
         s.tool.drap->StopMove();
         s.up({1, 1});
         s.tool.active->Active();
         s.down(s.tool.at());
         s.up({0, 0});
         s.run(1.1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragScene s;
    s.grab({1, 1});
    EXPECT_EQ(s.tool.order(), 15);
    c.play(s);
    EXPECT_EQ(s.tool.order(), 5);
    EXPECT_EQ(s.tool.partOrder(), 6);
    EXPECT_FALSE(s.tool.drap->isLayerRaised());
  }
}

TEST(DrapItem, NoLiftWithZeroLayerDrapSubAndNothingToLowerWithoutADrag) {
  DragScene flat({.layerDrapSub = 0});
  flat.grab({1, 1});
  EXPECT_EQ(flat.tool.order(), 5);
  DragScene idle;
  idle.tool.drap->BackupLayer();
  idle.tool.drap->SetPosDefault_NotMoveEff();
  EXPECT_EQ(idle.tool.order(), 5);
}

TEST(DrapItem, MissingOptionalPartsAreSkipped) {
  InteractionScene s;
  auto o = s.draft("Bare", {0, 0, 0});
  o->addComponent<BoxCollider2D>();
  DrapItem& d = o->addComponent<DrapItem>();
  d.ChangeSpriteOnMouseDown = true;  // no renderer to swap
  d.PlaySoundDrap = true;            // no player, no clip
  d.IsCloseEyeWhenDrap = true;       // no eyes
  d.layerDrapSub = 3;
  d.Help2 = {nullptr};
  d.OJChild = {nullptr, &s.plain("Unpainted")};
  Object& bare = s.adopt(std::move(o));
  s.frame();
  s.down({0, 0});
  s.move({1, 1});
  d.StopMove();
  d.SetPosDefault_MoveEff(true);
  s.up({1, 1});
  s.run(1.1);
  EXPECT_NEAR(bare.position().x, 0, 1e-4);
  s.down({0, 0});
  s.up({0, 0});
  d.SetPosDefault_NotMoveEff();
  EXPECT_TRUE(bare.getComponent<BoxCollider2D>()->enabled() == false);
}

TEST(GetLocalPosToUseDrap, HomeIsWhereTheToolStands) {
  InteractionScene s;
  auto o = s.draft("Shower", {1, 2, 0});
  o->addComponent<DrapItem>().positionDefaultToUse = {9, 9, 9};
  auto& getter = o->addComponent<GetLocalPosToUseDrap>();
  Object& shower = s.adopt(std::move(o));
  DrapItem& d = *shower.getComponent<DrapItem>();
  EXPECT_EQ(d.positionDefaultToUse, (Vec3{1, 2, 0}));
  shower.setLocalPosition({-1, 0.5f, 0});
  getter.GetLocal();
  EXPECT_EQ(d.positionDefaultToUse, (Vec3{-1, 0.5f, 0}));
}

}  // namespace
}  // namespace pimble::testing
