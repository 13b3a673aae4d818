// The music object: the start-up clip and timer under the sound switch, the persistence, track
// selection, the switch itself, the touch sparkle and the settings group.
#include <gtest/gtest.h>

#include "audio/set_sound_bg.h"
#include "audio/show_button_setting.h"
#include "audio/sound.h"
#include "audio/sound_setting.h"
#include "flow/game_engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace pimble::testing {
namespace {

using Clips = std::vector<std::string>;

// "BG" with its four players, as the start-up scene holds it.
struct MusicScene : GameEngine {
  Sound* sound;
  std::shared_ptr<AudioClip> menu = clip("menu", 20), care = clip("care", 20);

  explicit MusicScene(int isSound = 0) {
    // Stored before the music object is made, so its start-up code finds the switch already set. 0
    // is sound on; the tests below treat 1 and 2 both as off.
    setPref("IsSound", isSound);
    Object& bg = make("BG");
    sound = &bg.addComponent<Sound>();
    sound->audioBG = &player("Music", &bg, menu);
    sound->audioBG->loop = true;
    sound->soundBG = {menu, care};
    sound->audioClick = &player("Click", &bg, clip("click", 0.1f));
    sound->audio_NPT = &player("Intro", &bg, clip("intro", 2));
    sound->audio_beatuful = &player("Praise", &bg, clip("praise", 1));
  }
};

TEST(Sound, StartUpClipThenMusicAndHomeFiveSecondsLaterAsTheSwitchSays) {
  struct Case {
    int isSound;
    Clips heard;
  } cases[] = {{0, {"intro", "menu"}}, {1, {}}, {2, {}}};
  for (const auto& c : cases) {
    MusicScene s(c.isSound);
    // The two runs bracket the five-second timer: nothing is requested at 4.9, "Home" is requested
    // by 5.1. The request and the persistence are expected in the silent cases too, so neither may
    // depend on the switch.
    s.run(4.9);
    EXPECT_TRUE(s.requestedScenes().empty());
    s.run(0.2);
    EXPECT_EQ(s.sounds(), c.heard) << "IsSound " << c.isSound;
    EXPECT_EQ(s.requestedScenes(), (std::vector<std::string>{"Home"}));
    EXPECT_TRUE(s.e().isPersistent(&s.sound->object()));
  }
}

TEST(Sound, SelectingTheCurrentTrackKeepsTheMusicRunning) {
  // No frame is run in this test, so the start-up clips stay out of the journal and its entries
  // come from track choices alone.
  MusicScene s;
  s.sound->SetMusicBG(0);  // track 0 is the clip the player already holds
  EXPECT_TRUE(s.sounds().empty());
  s.sound->SetMusicBG(1);
  s.sound->SetMusicBG(1);
  s.sound->SetMusicBG(7);  // outside the list: nothing changes
  s.sound->SetMusicBG(-1);
  // One entry for two selections of track 1: the repeat leaves the running clip alone. 7 and -1
  // lie on either side of the two-entry list, so neither may move the index or touch the player.
  EXPECT_EQ(s.sounds(), (Clips{"care"}));
  EXPECT_EQ(s.sound->currentIndexForTests(), 1);
  EXPECT_EQ(s.sound->audioBG->clip, s.care);
  // A scene that selects a track asks "BG" when it opens; one that does not leaves it.
  Object& scene = s.make("Scene");
  auto& choice = scene.addComponent<SetSoundBG>();
  choice.index = 0;
  EXPECT_EQ(s.sound->currentIndexForTests(), 1) << "SetSound false selects nothing";
  Object& other = s.make("Other");
  // Kept inactive while the fields are filled in, because the component selects its track as the
  // object becomes active and needs the flag and index by then.
  other.setActive(false);
  auto& chooser = other.addComponent<SetSoundBG>();
  chooser.SetSound = true;
  chooser.index = 0;
  other.setActive(true);
  EXPECT_EQ(s.sounds(), (Clips{"care", "menu"}));
}

TEST(Sound, MusicCallsObeyTheSwitchAtTheMomentTheyRun) {
  MusicScene s(1);
  s.sound->PlayAudioBG();
  s.sound->PlayAudioClick();
  s.sound->PlayAudioBeautyful();
  s.sound->SetMusicBG(1);
  EXPECT_TRUE(s.sounds().empty());
  EXPECT_EQ(s.sound->audioBG->clip, s.care) << "the track is still selected while silent";
  // Only the stored value changes; no call tells the music object. The next calls are heard
  // because the switch is read anew each time, while "care", selected in silence, does not start
  // by itself.
  s.setPref("IsSound", 0);
  s.sound->PlayAudioBeautyful();
  s.sound->PlayAudioBeautyful();  // still playing: not restarted
  EXPECT_EQ(s.sounds(), (Clips{"praise"}));
}

struct SwitchScene : MusicScene {
  SoundSetting* setting;
  std::shared_ptr<Sprite> on = std::make_shared<Sprite>(), off = std::make_shared<Sprite>();

  explicit SwitchScene(int isSound, bool withMusic = true) : MusicScene(isSound) {
    if (!withMusic) sound->object().setActive(false);
    Object& button = make("Switch");
    button.addComponent<SpriteRenderer>();
    setting = &button.addComponent<SoundSetting>();
    setting->sprite_music = on;
    setting->sprite_nomusic = off;
  }
  std::shared_ptr<Sprite> icon() { return setting->object().getComponent<SpriteRenderer>()->sprite; }
};

TEST(SoundSetting, ShowsTheStoredStateAndFlipsIt) {
  // The stored value goes 2, 0, 1: 2 counts as off and flips to 0, and turning off again stores 1,
  // not 2. The frame lets the button set its icon before the first check.
  SwitchScene s(2);
  s.frame();
  EXPECT_EQ(s.icon(), s.off);
  s.setting->Setting();  // on: the music restarts
  EXPECT_EQ(s.pref("IsSound"), 0);
  EXPECT_EQ(s.icon(), s.on);
  EXPECT_EQ(s.sounds(), (Clips{"menu"}));
  s.setting->Setting();  // off: the click is still heard, then the music stops
  EXPECT_EQ(s.pref("IsSound"), 1);
  EXPECT_EQ(s.icon(), s.off);
  // The journal keeps both flips. The click obeys the switch, so it has to be played before 1 is
  // stored.
  EXPECT_EQ(s.sounds(), (Clips{"menu", "click"}));
  EXPECT_FALSE(s.sound->audioBG->isPlaying());
}

TEST(SoundSetting, WithoutTheMusicObjectStillFlipsTheStoredStateAndIcon) {
  SwitchScene s(0, false);
  s.frame();
  EXPECT_EQ(s.icon(), s.on);
  s.setting->Setting();
  EXPECT_EQ(s.pref("IsSound"), 1);
  EXPECT_EQ(s.icon(), s.off);
  EXPECT_TRUE(s.sounds().empty());
}

TEST(Sound, ATouchSparklesWhereItLandsUnlessPaused) {
  MusicScene s;
  Object& camera = s.make("Main Camera");
  camera.setPosition({0, 0, -10});
  camera.addComponent<Camera>();
  Object& sparkle = s.make("Sparkle");
  sparkle.setActive(false);
  s.sound->particlesTouch = &sparkle;
  s.frame();
  auto sparkles = [&] {
    size_t n = 0;
    // Clones share the template's name, so the template is left out by address.
    for (Object* o : s.e().allObjects()) n += o->name() == "Sparkle" && o != &sparkle;
    return n;
  };
  // The view is 600 by 1000 pixels with y counted from the top, and its centre (300, 500) is the
  // world origin. This point is 150 pixels right and 250 up, at 100 pixels a unit: (1.5, 2.5).
  s.e().input().queuePointerDown({450, 250});  // a quarter from the right and the top
  s.frame();
  ASSERT_EQ(sparkles(), 1u);
  for (Object* o : s.e().allObjects())
    if (o->name() == "Sparkle" && o != &sparkle) {
      EXPECT_NEAR(o->position().x, 1.5f, 1e-4);
      EXPECT_NEAR(o->position().y, 2.5f, 1e-4);
      EXPECT_EQ(o->position().z, 0);
    }
  // The finger is lifted first so that the press during the pause is a new touch; otherwise the
  // unchanged count would prove nothing about pausing.
  s.e().input().queuePointerUp({450, 250});
  s.frame();
  s.e().setTimeScale(0);
  s.e().input().queuePointerDown({300, 500});
  s.frame();
  EXPECT_EQ(sparkles(), 1u);
}

TEST(ShowButtonSetting, AlternatesShowAndHideAndDefaultKeepsTheFlag) {
  GameEngine g;
  Object& group = g.make("Settings");
  auto& animator = group.addComponent<Animator>();
  auto& toggle = group.addComponent<ShowButtonSetting>();
  toggle.ani = &animator;
  std::vector<int> states;
  for (int i = 0; i < 3; ++i) {
    toggle.Setting();
    states.push_back(animator.getInteger("state"));
  }
  // State 1 is shown and 2 is hidden. Three calls, an odd number, leave the flag at shown, and
  // Default then sets the animator to 0 without clearing it.
  EXPECT_EQ(states, (std::vector<int>{1, 2, 1}));
  toggle.Default();
  EXPECT_EQ(animator.getInteger("state"), 0);
  EXPECT_TRUE(toggle.isShownForTests());
}

}  // namespace
}  // namespace pimble::testing
