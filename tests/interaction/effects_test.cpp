// Effects: clones that sort themselves and expire, bubbles that shrink per rinse frame and go
// on the 41st from scale 1, and the narrated popup's timing with and without sound.
#include <gtest/gtest.h>

#include "interaction/show_popup.h"
#include "interaction/soap_destroy.h"
#include "interaction/sorting_layer.h"
#include "interaction_scene.h"

namespace pimble::testing {
namespace {

// The tests build a small scene, step its clock by frames and check the state around the moment a
// component should act. Objects that may be destroyed are held through a Handle, which turns false
// once they are gone. A sorter or popup has its fields filled on a template or draft first, and
// only then is it instantiated or adopted, because its creation calls read them. BubbleScene and
// PopupScene add one prepared effect to the common scene, so their tests only raise flags, run
// time and look.
TEST(SortingLayer, CloneTakesItsOrderAndLayerAndExpires) {
  struct Case {
    const char* layerName;
    bool withRenderer;
    const char* expectLayer;
  };
  // The last case has no renderer, so its expectLayer is not read; it checks that a clone with
  // nothing to sort still expires.
  const Case cases[] = {{"", true, "Particle"}, {"UI", true, "UI"}, {"", false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layerName);
    InteractionScene s;
    Object model(*s.t, "Sparkle");  // a template: never in the scene itself
    if (c.withRenderer) model.addComponent<SpriteRenderer>().sortingOrder = 1;
    auto& sorter = model.addComponent<SortingLayer>();
    sorter.IsSortLayer = true;
    sorter.layerName = c.layerName;
    sorter.layer = 42;
    sorter.IsDestroy = true;
    sorter.timeLife = 0.5f;
    Handle<Object> clone = &s.t->instantiate(model, Vec3{1, 1, 0});
    if (c.withRenderer) {
      EXPECT_EQ(clone->getComponent<SpriteRenderer>()->sortingOrder, 42);
      EXPECT_EQ(clone->getComponent<SpriteRenderer>()->sortingLayerName, c.expectLayer);
    }
    // timeLife is 0.5 s, so the clone must be alive at 0.45 s and gone at 0.55 s.
    s.run(0.45);
    EXPECT_TRUE(clone);
    s.run(0.1);
    EXPECT_FALSE(clone);
  }
}

// Neither IsSortLayer nor IsDestroy is set, so this relies on both being off by default: layer 9
// must leave the order at 3, and 2 s must not remove the object.
TEST(SortingLayer, NothingChangesWithBothSwitchesOff) {
  InteractionScene s;
  auto o = s.draft("Glow");
  o->addComponent<SpriteRenderer>().sortingOrder = 3;
  o->addComponent<SortingLayer>().layer = 9;
  Handle<Object> glow = &s.adopt(std::move(o));
  s.run(2);
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->getComponent<SpriteRenderer>()->sortingOrder, 3);
  EXPECT_EQ(glow->getComponent<SpriteRenderer>()->sortingLayerName, "Default");
}

// soap is a plain pointer into the bubble, so rinse() may be called only while the bubble handle
// still holds.
struct BubbleScene : InteractionScene {
  Handle<Object> bubble;
  SoapDestroy* soap;
  explicit BubbleScene(Vec3 scale) {
    Object& o = plain("Bubble");
    o.setLocalScale(scale);
    soap = &o.addComponent<SoapDestroy>();
    bubble = &o;
    frame();
  }
  // One frame in which the water touched the bubble.
  void rinse() {
    soap->IsDestroy = true;
    frame();
  }
};

TEST(SoapDestroy, FromScaleOneTheBubbleGoesOnItsFortyFirstRinseFrame) {
  BubbleScene s({1, 1.5f, 3});
  // Each rinse takes 0.01 from x and y. After 40, y is 1.5 - 0.4 = 1.1, and x is near 0.6 but must
  // still compare above 0.6f. z does not shrink in steps: it goes from 3 to 1.
  for (int i = 0; i < 40; ++i) s.rinse();
  ASSERT_TRUE(s.bubble);
  EXPECT_GT(s.bubble->localScale().x, 0.6f);
  EXPECT_NEAR(s.bubble->localScale().y, 1.1f, 1e-4);
  EXPECT_EQ(s.bubble->localScale().z, 1);
  s.frame();  // a frame without water changes nothing
  EXPECT_TRUE(s.bubble);
  s.rinse();
  EXPECT_FALSE(s.bubble);
}

TEST(SoapDestroy, AlreadySmallGoesAtTheFirstRinseAndNothingShrinksWhilePaused) {
  BubbleScene small({0.6f, 0.6f, 1});
  small.rinse();
  EXPECT_FALSE(small.bubble);

  // The single frame after resume() uses up the flag raised during the pause, so x drops one step
  // to 0.99 without a new rinse.
  BubbleScene paused({1, 1, 1});
  paused.pause();
  paused.rinse();
  EXPECT_EQ(paused.bubble->localScale().x, 1);
  EXPECT_TRUE(paused.soap->IsDestroy);  // the raised flag waits for the game to resume
  paused.resume();
  paused.frame();
  EXPECT_NEAR(paused.bubble->localScale().x, 0.99f, 1e-6);
  EXPECT_FALSE(paused.soap->IsDestroy);
}

// Mouth and receiver start hidden, so seeing them active proves the popup showed them. Its clock
// starts at adopt(), after the fields are set.
struct PopupScene : InteractionScene {
  ShowPopup* popup;
  Object* mouth;
  Object* receiver;
  Probe* probe;
  // The clips say their words in `says` seconds.
  PopupScene(bool secondClip, const std::string& mess, float says = 1) {
    mouth = &plain("Mouth", false);
    receiver = &plain("Next", false);
    probe = &receiver->addComponent<Probe>();
    auto o = draft("Popup");
    o->addComponent<AudioSource>();
    popup = &o->addComponent<ShowPopup>();
    popup->timeDelayPlaySound = 1;
    popup->audio_popup = clip("sounds/voice1.wav", says);
    if (secondClip) popup->audio_popup2 = clip("sounds/voice2.wav", says);
    popup->time = 2;
    popup->time2 = 1.5f;
    popup->OJReceiveMess = receiver;
    popup->mess = mess;
    popup->MouthSpeak = mouth;
    adopt(std::move(o));
  }
};

TEST(ShowPopup, NarrationTimingRunsTheSameWithSoundOff) {
  struct Case {
    const char* name;
    bool secondClip, soundOff;
    double ends;
    std::vector<std::string> sounds;
    float says = 1;
  };
  const Case cases[] = {
      {"one clip", false, false, 3, {"Popup:sounds/voice1.wav"}},
      {"two clips", true, false, 4.5, {"Popup:sounds/voice1.wav", "Popup:sounds/voice2.wav"}},
      {"two clips, sound off", true, true, 4.5, {}},
      // lines said longer than their waits (2 s, 1.5 s) are never cut off, with sound or without
      {"two long lines", true, false, 7, {"Popup:sounds/voice1.wav", "Popup:sounds/voice2.wav"}, 3},
      {"two long lines, sound off", true, true, 7, {}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupScene s(c.secondClip, "Bump", c.says);
    if (c.soundOff) s.soundOff();
    s.run(0.95);
    EXPECT_FALSE(s.mouth->activeSelf());
    s.run(0.1);
    EXPECT_TRUE(s.mouth->activeSelf());
    // 1.05 s have already run, so this stops 0.05 s before the end and the next run lands 0.05 s
    // after it.
    s.run(c.ends - 1.05 - 0.05);
    EXPECT_TRUE(s.mouth->activeSelf());
    EXPECT_FALSE(s.receiver->activeSelf());
    s.run(0.1);
    EXPECT_FALSE(s.mouth->activeSelf());
    EXPECT_TRUE(s.receiver->activeSelf());
    EXPECT_EQ(s.probe->counter, 1);
    EXPECT_EQ(s.sounds(), c.sounds);
    EXPECT_FALSE(s.popup->object().getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(s.popup->object().activeSelf());  // hiding the popup is the receiver's business
  }
}

TEST(ShowPopup, EmptyMessageOnlyShowsTheReceiver) {
  PopupScene s(false, "");
  s.run(3.1);
  EXPECT_TRUE(s.receiver->activeSelf());
  EXPECT_EQ(s.probe->counter, 0);
}

}  // namespace
}  // namespace pimble::testing
