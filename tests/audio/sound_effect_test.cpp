// The scene sound player: the opening sound, loops, the random cheer with its busy rule and its
// draw ahead of the sound test, and the stop that ignores the switch.
#include <gtest/gtest.h>

#include <set>

#include "audio/sound_effect.h"
#include "flow/game_engine.h"

namespace pimble::testing {
namespace {

using Clips = std::vector<std::string>;

struct EffectScene : GameEngine {
  SoundEffect* fx;
  AudioSource* source;

  explicit EffectScene(int isSound = 0, uint64_t seed = 7) : GameEngine({.device = true, .adLoadSeconds = std::nullopt, .seed = seed}) {
    setPref("IsSound", isSound);
    Object& screen = make("BGScreen");
    source = &screen.addComponent<AudioSource>();
    fx = &screen.addComponent<SoundEffect>();
    fx->audio_start = clip("start");
    fx->audio_eat = clip("eat");
    fx->audio_drink = clip("drink");
    fx->audio_xanuoc = clip("water");
    fx->audio_Cap = clip("shutter");
    fx->audio_DoneAction = {clip("cheer1", 0.5f), clip("cheer2", 0.5f), clip("cheer3", 0.5f)};
  }
};

TEST(SoundEffect, OpensWithItsStartSoundOnlyWhileSoundIsOn) {
  for (int isSound : {0, 1}) {
    EffectScene s(isSound);
    s.run(0.5);
    EXPECT_EQ(s.sounds(), isSound ? Clips{} : Clips{"start"}) << "IsSound " << isSound;
  }
}

TEST(SoundEffect, LoopsAndOneShotsShareThePlayer) {
  EffectScene s;
  struct Case {
    void (SoundEffect::*play)();
    const char* clip;
    bool loop;
  } cases[] = {{&SoundEffect::PlayAudioEat, "eat", true},
               {&SoundEffect::PlayAudioDrink, "drink", true},
               {&SoundEffect::PlayAudioXanuoc, "water", true},
               {&SoundEffect::PlayAudioCap, "shutter", false}};
  for (const auto& c : cases) {
    s.source->volume = 0.3f;
    (s.fx->*c.play)();
    ASSERT_TRUE(s.source->clip);
    EXPECT_EQ(s.source->clip->name, c.clip);
    EXPECT_EQ(s.source->loop, c.loop) << c.clip;
    EXPECT_EQ(s.source->volume, 1);
    EXPECT_TRUE(s.source->isPlaying());
  }
  s.fx->PlayAudioFinishScreen();  // no clip: the shutter goes on
  EXPECT_EQ(s.source->clip->name, "shutter");
  s.setPref("IsSound", 1);
  s.fx->StopAudioEffect();  // whatever the switch says
  EXPECT_FALSE(s.source->isPlaying());
}

TEST(SoundEffect, CheerIsSkippedWhileThePlayerSoundsAnything) {
  EffectScene s;
  s.run(1.1);  // the start sound is over
  s.fx->PlayAudioEat();
  s.fx->PlayAudioFinishAction();
  EXPECT_EQ(s.source->clip->name, "eat");
  s.fx->StopAudioEffect();
  s.fx->PlayAudioFinishAction();
  const std::string first = s.source->clip->name;
  s.fx->PlayAudioFinishAction();  // a second step right after: silent
  EXPECT_EQ(s.sounds().size(), 3u);
  EXPECT_EQ(s.sounds().back(), first);
  s.run(0.6);
  s.fx->PlayAudioFinishAction();
  EXPECT_EQ(s.sounds().size(), 4u);
}

TEST(SoundEffect, EveryCheerComesUpAndTheDrawComesBeforeTheSoundTest) {
  EffectScene s;
  std::set<std::string> heard;
  for (int i = 0; i < 60; ++i) {
    s.fx->StopAudioEffect();
    s.fx->PlayAudioFinishAction();
    heard.insert(s.source->clip->name);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"cheer1", "cheer2", "cheer3"}));

  // A silent cheer still uses up its draw: the next one matches the second of a loud pair.
  auto secondCheer = [](bool firstSilent) {
    EffectScene e(0, 99);
    e.fx->StopAudioEffect();
    e.setPref("IsSound", firstSilent ? 1 : 0);
    e.fx->PlayAudioFinishAction();
    e.setPref("IsSound", 0);
    e.fx->StopAudioEffect();
    e.fx->PlayAudioFinishAction();
    return e.source->clip->name;
  };
  EXPECT_EQ(secondCheer(true), secondCheer(false));
}

TEST(SoundEffect, EmptyCheerListOrEntryStaysSilent) {
  EffectScene s;
  s.fx->StopAudioEffect();
  s.fx->audio_DoneAction = {nullptr};
  s.fx->PlayAudioFinishAction();
  s.fx->audio_DoneAction.clear();
  s.fx->PlayAudioFinishAction();
  EXPECT_FALSE(s.source->isPlaying());
}

}  // namespace
}  // namespace pimble::testing
