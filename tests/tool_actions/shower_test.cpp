// The shower gel and the hand shower: a press on the gel's button starts its animation, whose
// events squeeze, lather with a cheer and hand over; a pause holds that timeline; the shower is
// made usable by name where it hangs and comes back there after a drag.
#include <gtest/gtest.h>

#include "cleaning/care_scene.h"
#include "interaction/get_local_pos_to_use_drap.h"
#include "interaction/tween_press.h"
#include "engine/animation/animation.h"
#include "tool_actions/drap_shower.h"
#include "tool_actions/suatam.h"

namespace pimble::testing {
namespace {

constexpr Vec2 kGel{-2, -3};
constexpr Vec2 kFoamAt{0, 0};

// The gel's action as the scene data animates it: the squeeze at 0.5 s, the foam at 1 s, the
// hand-over at 2 s.
std::shared_ptr<AnimatorController> gelAction() {
  // Two clips keyed by the integer "state": the looping rest runs while it is 0, and the squeeze
  // is picked at 1, the value gelState reads back after a press.
  auto c = std::make_shared<AnimatorController>();
  AnimationClip rest;
  rest.name = "rest", rest.length = 1, rest.loop = true;
  c->clips.push_back(rest);
  AnimationClip squeeze;
  squeeze.name = "squeeze", squeeze.state = 1, squeeze.length = 2;
  // Times count from the start of the squeeze, not from the tap, and each name is a method the
  // event calls on the gel.
  squeeze.events = {{0.5f, "PlayAudio", {}}, {1.0f, "ShowEffSoap", {}}, {2.0f, "Next", {}}};
  c->clips.push_back(squeeze);
  return c;
}

struct ShowerScene : CareScene {
  Object* gel;
  Object* foam;
  Object* shower;
  Object* foamSpot;
  // A template that is never adopted into the scene; the fixture keeps it because action.eff holds
  // only a raw pointer.
  std::unique_ptr<Object> stars = draft("Stars");

  // The shower is built before the gel because NextItem needs its ActiveToPlay; passing false
  // leaves NextItem unset.
  explicit ShowerScene(bool withNext = true) {
    foam = &plain("Foam");
    foam->setActive(false);
    foamSpot = &plain("FoamSpot", {kFoamAt.x, kFoamAt.y, 0});
    auto h = toolDraft("Shower", {2, 3, 0});
    h->addComponent<GetLocalPosToUseDrap>();
    h->addComponent<DrapShower>();
    shower = &adopt(std::move(h));

    auto g = draft("Gel", {kGel.x, kGel.y, 0});
    g->addComponent<AudioSource>();
    g->addComponent<Animator>().controller = gelAction();
    auto& action = g->addComponent<Suatam>();
    action.effSoap = foam;
    action.audioeff = clip("sounds/squirt.wav", 0.4f);
    if (withNext) action.NextItem = shower->getComponent<ActiveToPlay>();
    action.eff = stars.get();
    action.EffPos = foamSpot;
    action.SoundPlay = screenSound;
    auto& box = g->addComponent<BoxCollider2D>();
    box.size = {1.4f, 1.4f};
    auto& press = g->addComponent<TweenPress>();
    press.EnableCallback = true;
    press.MessageCallback = "RunAnimation";
    press.timeEff = 0.1f;
    gel = &adopt(std::move(g));
    // By now g has been moved from, so the gel is reached through the adopted pointer; the press
    // sends RunAnimation back to the gel itself.
    gel->getComponent<TweenPress>()->OJCallback = gel;
    frame();
  }
  void tapGel() {
    down(kGel);
    up(kGel);
  }
  int gelState() const { return gel->getComponent<Animator>()->getInteger("state"); }
};

TEST(Suatam, APressRunsTheGelAndItsEventsLatherAndHandOver) {
  ShowerScene s;
  s.tapGel();
  EXPECT_EQ(s.gelState(), 0) << "the button springs first";
  s.run(0.22);
  EXPECT_EQ(s.gelState(), 1);
  // 0.67 s after the tap: past the squeeze's 0.5 s event even with the button's spring added, but
  // short of the foam at 1 s.
  s.run(0.45);
  EXPECT_EQ(s.sounds(), std::vector<std::string>{"Gel:sounds/squirt.wav"});
  EXPECT_FALSE(s.t->journal().sounds.back().loop);
  EXPECT_FALSE(s.foam->activeSelf());
  s.run(0.6);
  EXPECT_TRUE(s.foam->activeSelf());
  // The foam spot is away from the gel, so a clone counted here shows that the stars use EffPos
  // and not the gel's own position.
  EXPECT_EQ(s.clonesAt("Stars", kFoamAt), 1);
  EXPECT_EQ(s.soundCount("BGScreen:sounds/cheer_1.wav"), 1u);
  EXPECT_FALSE(usable(*s.shower));
  s.run(1);
  EXPECT_TRUE(usable(*s.shower));
}

TEST(Suatam, APauseHoldsTheGelsTimelineAndAMissingNextToolIsSkipped) {
  ShowerScene s(false);
  s.tapGel();
  s.run(0.3);
  s.pause();
  s.run(3);
  s.tapGel();
  EXPECT_TRUE(s.sounds().empty()) << "nothing moved on, and the button took no press";
  s.resume();
  s.run(0.45);
  EXPECT_FALSE(s.sounds().empty());
  EXPECT_FALSE(s.foam->activeSelf());
  // 2.25 s have now run outside the pause, beyond the 2 s Next event, so the hand-over has been
  // reached with no NextItem to enable.
  s.run(1.5);
  EXPECT_TRUE(s.foam->activeSelf());
  EXPECT_FALSE(usable(*s.shower));
}

TEST(Suatam, WithSoundOffTheSqueezeIsSilentAndTheFoamStillComes) {
  ShowerScene s;
  // A stored 1 means sound off; the empty list below covers the cheer as well as the squirt.
  s.t->prefs().setInt("IsSound", 1);
  s.tapGel();
  s.run(2.3);
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_TRUE(s.foam->activeSelf());
  EXPECT_TRUE(usable(*s.shower));
}

TEST(DrapShower, UsableWhereItStandsAndBackThereAfterADrag) {
  ShowerScene s;
  // This differs from the (2, 3) it was built at, so the last position check tells a return to
  // where the drag began from a return to the starting place.
  s.shower->setLocalPosition({1.5f, -1, 0});  // the scene moved it into reach
  s.pause();
  s.t->sendMessage(*s.shower, "ActiveVoisen");
  EXPECT_FALSE(usable(*s.shower)) << "not while paused";
  s.resume();
  s.t->sendMessage(*s.shower, "ActiveVoisen");
  EXPECT_TRUE(usable(*s.shower));
  s.down({1.5f, -1});
  s.move({0, 0});
  s.up({0, 0});
  // Leaves time for the slide back after the release, before position and usability are checked.
  s.run(1.1);
  EXPECT_EQ(s.shower->position().xy(), (Vec2{1.5f, -1}));
  EXPECT_TRUE(usable(*s.shower));
}

}  // namespace
}  // namespace pimble::testing
