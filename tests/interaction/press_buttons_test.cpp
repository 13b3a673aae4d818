// Press buttons: the shrink, the spring back and the message 2 × timeEff after the click, once
// per press; a tap tool pressed by a drag; TweenPress's pause, privacy and sound guards; TweenPress2 working through a pause;
// the quit-dialog button sending at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "interaction/press_button_in_dialog_quit.h"
#include "interaction/tween_press.h"
#include "interaction/tween_press2.h"
#include "interaction_scene.h"

namespace pimble::testing {
namespace {

// ButtonScene holds one button and a Probe that counts the "Bump" messages it receives. A test
// adds the press component it wants, taps through the simulated finger and runs 2 × 0.1 s plus one
// frame, by which time the shrink and spring back are over and the message has been sent.
// Messages, scale, sounds and hint then tell whether the press was taken, ignored or held back.
constexpr float kTimeEff = 0.1f;

// The button starts at scale 1.2 rather than 1, so a test can tell an untouched button (1.2) from
// one that has finished a press (1).
struct ButtonScene : InteractionScene {
  Probe* receiver;
  Object* button;
  ButtonScene() {
    receiver = &plain("Receiver").addComponent<Probe>();
    auto o = draft("Play", {0, 0, 0});
    o->addComponent<BoxCollider2D>();
    o->setLocalScale({1.2f, 1.2f, 1});
    button = &adopt(std::move(o));
  }
  // Works for TweenPress and TweenPress2 alike, since both have these four fields. The component
  // joins a button already in the scene, so its fields are filled after it is added.
  template <class T>
  T& press() {
    T& p = button->addComponent<T>();
    p.EnableCallback = true;
    p.OJCallback = &receiver->object();
    p.MessageCallback = "Bump";
    p.timeEff = kTimeEff;
    return p;
  }
  int messages() const { return receiver->counter; }
  float scale() const { return button->localScale().x; }
};

TEST(TweenPress, ClickShrinksSpringsBackThenSendsTheMessageOnce) {
  ButtonScene s;
  TweenPress& p = s.press<TweenPress>();
  s.tap({0, 0});
  // Taken after the frame that handled the release, because the click, and with it the 0.2 s until
  // the message, counts from there.
  const double clicked = s.t->time().time;
  EXPECT_TRUE(p.isPressing());
  s.tap({0, 0});  // a second click during the press is ignored
  // The ignored tap used only two frames of the six that the 0.1 s shrink lasts, so the smallest
  // scale is still ahead.
  float smallest = s.scale();
  double sentAt = -1;
  while (s.t->time().time < clicked + 1) {
    s.frame();
    smallest = std::min(smallest, s.scale());
    if (sentAt < 0 && s.messages() > 0) sentAt = s.t->time().time;
  }
  EXPECT_NEAR(smallest, 0.8f, 0.02f);
  EXPECT_NEAR(sentAt - clicked, 2 * kTimeEff, kFrame);
  EXPECT_EQ(s.messages(), 1);
  EXPECT_FALSE(p.isPressing());
  EXPECT_NEAR(s.scale(), 1, 1e-4);  // the scales are absolute: 1.2 is not restored
  s.tap({0, 0});
  s.run(2 * kTimeEff + kFrame);
  EXPECT_EQ(s.messages(), 2);
}

TEST(TweenPress, NothingAtAllWhilePausedOrWhileThePrivacyPopupIsOpen) {
  for (const bool privacy : {false, true}) {
    SCOPED_TRACE(privacy);
    ButtonScene s;
    SoundStandIn& music = s.plain("BG").addComponent<SoundStandIn>();
    Object& hint = s.plain("Hint");
    TweenPress& p = s.press<TweenPress>();
    p.PlaySoundClick = true;
    p.myHelp = &hint;
    if (privacy) {
      s.plain("Privacy");
    } else {
      s.pause();
    }
    s.tap({0, 0});
    // Running on after the resume shows that the refused click was dropped, not saved for later;
    // TweenPress2 does keep such a click.
    s.resume();
    s.run(1);
    EXPECT_EQ(s.messages(), 0);
    EXPECT_EQ(music.clicks, 0);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_NEAR(s.scale(), 1.2f, 1e-4);
    EXPECT_FALSE(p.isPressing());
  }
}

TEST(TweenPress, AHiddenPrivacyPopupDoesNotBlock) {
  ButtonScene s;
  s.plain("Privacy", false);
  s.press<TweenPress>();
  s.tap({0, 0});
  s.run(2 * kTimeEff + kFrame);
  EXPECT_EQ(s.messages(), 1);
}

// The common click is a message to the BG object, so it shows in music.clicks and not in the sound
// journal; a button with its own clip leaves BG alone.
TEST(TweenPress, ClickSoundOwnOrCommonUnderTheSoundSwitch) {
  struct Case {
    const char* name;
    bool ownClip, soundOff;
    std::vector<std::string> sounds;
    int commonClicks;
  };
  const Case cases[] = {
      {"own click", true, false, {"Play:sounds/click.wav"}, 0},
      {"own click, sound off", true, true, {}, 0},
      {"common click", false, false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    SoundStandIn& music = s.plain("BG").addComponent<SoundStandIn>();
    TweenPress& p = s.press<TweenPress>();
    p.PlaySoundClick = true;
    if (c.ownClip) p.audioclick = clip("sounds/click.wav");
    if (c.soundOff) s.soundOff();
    s.tap({0, 0});
    EXPECT_EQ(s.sounds(), c.sounds);
    EXPECT_EQ(music.clicks, c.commonClicks);
    // The button's own click always brings its audio player, sound on or off.
    EXPECT_EQ(s.button->getComponent<AudioSource>() != nullptr, c.ownClip);
  }
}

TEST(TweenPress, ATapToolTakesADragWhereverItEndsOtherButtonsWantAClick) {
  struct Case {
    const char* name;
    bool hint, stepTool;
    int messages;
  };
  // Either a hint or an ActiveToPlay component is enough to make the button a tool, and only then
  // does a drag released far from its start count as a press.
  const Case cases[] = {
      {"button", false, false, 0},
      {"tool with a hint", true, false, 1},
      {"tool with a turn in the steps", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene s;
    TweenPress& p = s.press<TweenPress>();
    if (c.hint) p.myHelp = &s.plain("Hint");
    if (c.stepTool) s.button->addComponent<ActiveToPlay>();
    s.down({0, 0});
    s.move({1.5f, 2});
    s.up({2, 3});
    s.run(2 * kTimeEff + kFrame);
    EXPECT_EQ(s.messages(), c.messages);
    s.tap({0, 0});  // a plain tap is one press, never two
    s.run(2 * kTimeEff + kFrame);
    EXPECT_EQ(s.messages(), c.messages + 1);
  }
}

TEST(TweenPress, HintHiddenAndNoMessageWhenCallbackOffOrNoReceiver) {
  ButtonScene s;
  Object& hint = s.plain("Hint");
  TweenPress& p = s.press<TweenPress>();
  p.myHelp = &hint;
  p.EnableCallback = false;
  s.tap({0, 0});
  EXPECT_FALSE(hint.activeSelf());
  // The first press has to finish before the second tap, or that tap would be ignored as a click
  // during a press and the missing receiver would go untested.
  s.run(2 * kTimeEff + kFrame);
  p.EnableCallback = true;
  p.OJCallback = nullptr;
  s.tap({0, 0});
  s.run(2 * kTimeEff + kFrame);
  EXPECT_EQ(s.messages(), 0);
}

TEST(TweenPress2, TakesAClickDuringThePauseAndFinishesItAfterResume) {
  ButtonScene s;
  TweenPress2& p = s.press<TweenPress2>();
  s.pause();
  s.tap({0, 0});
  EXPECT_TRUE(p.isPressing());
  // A whole second at time scale 0 moves nothing: the press stays pending at scale 1.2, and its
  // full 0.2 s run only after resume().
  s.run(1);
  EXPECT_EQ(s.messages(), 0);
  EXPECT_NEAR(s.scale(), 1.2f, 1e-4);
  s.resume();
  s.run(2 * kTimeEff + kFrame);
  EXPECT_EQ(s.messages(), 1);
  EXPECT_TRUE(s.sounds().empty());
}

TEST(TweenPress2, StopsItsOwnAnimationFirstAndIgnoresThePrivacyPopup) {
  ButtonScene s;
  s.plain("Privacy");
  Animator& idle = s.button->addComponent<Animator>();
  s.button->setLocalRotation(15);
  TweenPress2& p = s.press<TweenPress2>();
  p.DisableAnimator = true;
  s.tap({0, 0});
  EXPECT_FALSE(idle.enabled());
  // The tilt of 15 is reset along with the scale, so the press starts from an upright button
  // whatever pose the idle animation left.
  EXPECT_EQ(s.button->localRotation(), 0);
  EXPECT_LT(s.scale(), 1);  // shrinking from 1, not from 1.2
  s.run(2 * kTimeEff + kFrame);
  EXPECT_EQ(s.messages(), 1);
}

TEST(PressButtonInDialogQuit, SendsAtOnceOnPressEvenWhilePaused) {
  ButtonScene s;
  auto& b = s.button->addComponent<PressButtonInDialogQuit>();
  b.mess = "Bump";
  b.OJReceive = &s.receiver->object();
  s.pause();
  s.down({0, 0});
  // Checked before the finger lifts, so it is the touch that sends. The last count, still 1, shows
  // that neither the release nor the unknown method name added a message.
  EXPECT_EQ(s.messages(), 1);
  s.up({0, 0});
  b.mess = "NoSuchMethod";  // dropped quietly
  s.down({0, 0});
  EXPECT_EQ(s.messages(), 1);
}

}  // namespace
}  // namespace pimble::testing
