// Tweened moves: TweenManager's slides there and back with their sounds and the shared destroy
// flag, the one-time hop that activates the next tool, and the slide to a marker at start.
#include <gtest/gtest.h>

#include <algorithm>

#include "interaction/press_hop_kem.h"
#include "interaction/tween_manager.h"
#include "interaction/tween_scroll_eff.h"
#include "interaction_scene.h"

namespace pimble::testing {
namespace {

// Runs tweened moves for a set stretch of game time and checks positions shortly before and after
// they should end. GroupScene puts a TweenManager on a group below a shifted parent and watches it
// through handles, HopScene pairs a lid to press with the tool that hops, and the last test builds
// its panel and marker on the spot. Sounds double as a record of what happened: they name the move
// made, or count how often the next tool was activated.
struct GroupScene : InteractionScene {
  Handle<Object> group;
  Handle<Object> member;
  TweenManager* mover;
  GroupScene() {
    Object& parent = plain("Stage");
    // With the parent at x = 10, the group's local x of 1 is 11 in the world. A move that took
    // posNew as a world position would end at local x = -6 instead of 4, and the test would
    // notice.
    parent.setLocalPosition({10, 0, 0});  // local positions are the parent's coordinates
    auto o = draft("Group", {1, 2, 0});
    o->addChild("Tube");
    o->addComponent<AudioSource>();
    mover = &o->addComponent<TweenManager>();
    mover->posNew = {4, -1, 0};
    mover->TimeMove = 0.5f;
    mover->easeType = Ease::OutBounce;
    mover->audio_moveto = clip("sounds/whoosh.wav");
    mover->audio_moveback = clip("sounds/back.wav");
    group = &adopt(std::move(o), &parent);
    // Kept as a handle, like the group, because both are tested after they may have been
    // destroyed. A plain pointer could not be asked.
    member = group->child(0);
  }
  Vec3 at() const { return group->localPosition(); }
};

TEST(TweenManager, SlidesToTheNewPlaceAndBackAndJumpsHome) {
  GroupScene s;
  EXPECT_EQ(s.mover->startingPlace(), (Vec3{1, 2, 0}));
  s.mover->MoveToNewPosition(false);
  s.run(0.25);
  // Half of the 0.5 s move has gone by, so the group must still be on its way.
  EXPECT_NE(s.at(), (Vec3{4, -1, 0}));
  // Brings the total to 0.55 s, a little past TimeMove, where the place must match exactly.
  s.run(0.3);
  EXPECT_EQ(s.at(), (Vec3{4, -1, 0}));
  s.mover->MoveBackPositionDefault(false);
  s.run(0.55);
  EXPECT_EQ(s.at(), (Vec3{1, 2, 0}));
  // Moved by hand to a place that no tween uses. SetPositionDefault() must bring it home at once,
  // as no frame runs before the check.
  s.group->setLocalPosition({7, 7, 0});
  s.mover->SetPositionDefault();
  EXPECT_EQ(s.at(), (Vec3{1, 2, 0}));
  EXPECT_TRUE(s.sounds().empty());  // both sound switches are off
}

TEST(TweenManager, MoveSoundsFollowTheirSwitchesAndTheSoundSetting) {
  for (const bool soundOff : {false, true}) {
    GroupScene s;
    s.mover->PlaySoundMoveTo = true;
    s.mover->PlaySoundMoveBack = true;
    if (soundOff) s.soundOff();
    s.mover->MoveToNewPosition(false);
    // Long enough for the first slide to end, so the two sounds come from two complete moves.
    s.run(0.6);
    s.mover->MoveBackPositionDefault(false);
    const std::vector<std::string> both{"Stage/Group:sounds/whoosh.wav", "Stage/Group:sounds/back.wav"};
    EXPECT_EQ(s.sounds(), soundOff ? std::vector<std::string>{} : both);
  }
}

TEST(TweenManager, ArrivalRemovesTheGroupOnlyWhenTheLastMoveAskedForIt) {
  struct Case {
    const char* name;
    void (*start)(TweenManager&);
    bool gone;
  };
  const Case cases[] = {
      {"there, removed", [](TweenManager& m) { m.MoveToNewPosition(true); }, true},
      {"back, removed", [](TweenManager& m) { m.MoveBackPositionDefault(true); }, true},
      {"there, kept", [](TweenManager& m) { m.MoveToNewPosition(false); }, false},
      {"there removed, then back kept", [](TweenManager& m) {
         // Both moves start before a frame runs, and the flag of the second call decides: true
         // then false keeps the group, false then true removes it.
         m.MoveToNewPosition(true);
         m.MoveBackPositionDefault(false);
       }, false},
      {"there kept, then back removed", [](TweenManager& m) {
         m.MoveToNewPosition(false);
         m.MoveBackPositionDefault(true);
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroupScene s;
    c.start(*s.mover);
    // At 0.45 s the move is still running, so the group must exist even where removal was asked
    // for. Another 0.1 s passes the 0.5 s end.
    s.run(0.45);
    EXPECT_TRUE(s.group);
    s.run(0.1);
    EXPECT_EQ(!s.group, c.gone);
    EXPECT_EQ(!s.member, c.gone);  // everything in the group goes with it
  }
}

struct HopScene : InteractionScene {
  Tool jar;
  PressHopKem* hop;
  Object* picture;
  Object* hint;
  HopScene() {
    jar = makeTool(*this, "Jar", {1, -3, 0}, nullptr);
    picture = &plain("Cream", false);
    hint = &plain("Finger");
    auto o = draft("Lid", {-1, 0, 0});
    o->addComponent<BoxCollider2D>();
    hop = &o->addComponent<PressHopKem>();
    hop->OJNext = jar.active;
    hop->imgShow = picture;
    hop->Help = hint;
    adopt(std::move(o));
    frame();
  }
  int activations() const { return static_cast<int>(sounds().size()); }  // one ready sound each
};

TEST(PressHopKem, PressMakesTheNextToolHopAndThenActivatesItOnce) {
  HopScene s;
  s.down({-1, 0});
  EXPECT_FALSE(s.hint->activeSelf());
  EXPECT_TRUE(s.picture->activeSelf());
  s.up({-1, 0});
  // Starts from the resting height of -3 and is raised frame by frame, so it ends up as the peak
  // of the hop, expected 0.3 higher at -2.7.
  float highest = s.jar.object->position().y;
  for (int i = 0; i < 36; ++i) {  // 0.6 s up
    s.frame();
    highest = std::max(highest, s.jar.object->position().y);
  }
  EXPECT_NEAR(highest, -2.7f, 0.01f);
  // At the top of the hop the tool is not usable yet: activation waits until it has come down.
  EXPECT_FALSE(s.jar.usable());
  s.tap({-1, 0});  // the lid's collider is off: a second press does nothing
  s.run(0.5);
  EXPECT_TRUE(s.jar.usable());
  EXPECT_NEAR(s.jar.object->position().y, -3, 1e-4);
  // Leaves time for a stray second activation, which would add another ready sound to the count.
  s.run(2);
  EXPECT_EQ(s.activations(), 1);
}

TEST(PressHopKem, NothingWhilePaused) {
  HopScene s;
  s.pause();
  s.down({-1, 0});
  EXPECT_TRUE(s.hint->activeSelf());
  EXPECT_FALSE(s.picture->activeSelf());
}

TEST(TweenScrollEff, SlidesToTheMarkerAtStartAndWhenAsked) {
  InteractionScene s;
  Object& marker = s.plain("Marker");
  marker.setLocalPosition({2, 3, 0});
  auto o = s.draft("Panel", {-2, 0, 0});
  auto& scroll = o->addComponent<TweenScrollEff>();
  scroll.Target = &marker;
  scroll.TimeSroll = 0.5f;
  Object& panel = s.adopt(std::move(o));
  // Nothing has called Scroll() yet, so this first slide must start by itself.
  s.run(0.6);
  EXPECT_EQ(panel.position(), (Vec3{2, 3, 0}));
  // The marker moves after the first slide, so the second must read its place afresh rather than
  // reuse the old one.
  marker.setLocalPosition({0, -1, 0});
  scroll.Scroll();
  s.run(0.6);
  EXPECT_EQ(panel.position(), (Vec3{0, -1, 0}));
}

}  // namespace
}  // namespace pimble::testing
