// The menu handlers: what each stores and opens, the pause guard, the ad counter's bypass of
// the loading screen, the character choice, the skin picture and the start-up sound.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "flow/button_control.h"
#include "flow/game_engine.h"
#include "flow/get_type_character.h"
#include "flow/intro.h"
#include "flow/select_char.h"
#include "engine/render/sprite.h"

namespace pimble::testing {
namespace {

using Prefs = std::vector<std::pair<std::string, int32_t>>;

// Presses menu handlers by name and compares what they leave in the preference store, and which
// scenes they ask for, with the expected values. The same table rows serve again under pause,
// where the store and the scene list must stay empty. Menu puts both components on one object in
// an engine without scene data, so a scene request is read back from the log. The last two tests
// build their own engine for the skin picture and the start-up sound.
struct Handler {
  const char* name;
  Prefs writes;  // the whole store afterwards, starting empty
  const char* opens;
};

// Rows that open "Loading" also write "Scene", which that screen reads to choose the care scene.
// Rows that go straight to a care scene write nothing. The store is compared as an ordered list,
// so the keys of a row stand in alphabetical order.
const Handler kHandlers[] = {
    {"Home", {}, "Home"},
    {"Play", {{"UnlockLevel1", 1}}, "SelectChar"},
    {"LoadChoose", {{"UnlockLevel1", 1}}, "SelectChar"},
    {"PlayGame1", {{"IsPlayGame1", 1}, {"Scene", 1}, {"UnlockLevel1", 1}}, "Loading"},
    {"PlayGame0", {}, "Play0"},
    {"PlayGame1b", {}, "Play1b"},
    {"PlayGame2", {{"IsPlayGame2", 1}, {"Scene", 2}, {"UnlockLevel2", 1}}, "Loading"},
    {"PlayGame3", {{"Scene", 3}, {"UnlockLevel3", 1}}, "Loading"},
    {"PlayGame4", {{"Scene", 4}, {"UnlockLevel4", 1}}, "Loading"},
    {"ReadyGame5", {{"Scene", 5}, {"UnlockLevel5", 1}}, "Loading"},
    {"PlayGame5", {}, "Play5"},
    {"ReplayGame5", {}, "Play5"},
    {"PlayGame6", {{"Scene", 6}, {"UnlockLevel6", 1}}, "Loading"},
    {"PlayGame7", {{"Scene", 7}, {"UnlockLevel7", 1}}, "Loading"},
    {"PlayGame8", {}, "Play8"},
};

struct Menu : GameEngine {
  Object& controller = make("Controller");
  Menu() {
    controller.addComponent<ButtonControl>();
    controller.addComponent<SelectChar>();
  }
  // The frame after the message lets the engine act on the scene request, which puts the line that
  // requestedScenes() reads into the log.
  void press(const std::string& handler) {
    e().sendMessage(controller, handler);
    frame();
  }
};

TEST(ButtonControl, EachHandlerStoresItsKeysAndOpensItsScene) {
  for (const Handler& h : kHandlers) {
    Menu m;
    m.press(h.name);
    EXPECT_EQ(m.e().prefs().entries(), h.writes) << h.name;
    EXPECT_EQ(m.requestedScenes(), (std::vector<std::string>{h.opens})) << h.name;
  }
}

TEST(ButtonControl, GuardedHandlersIgnorePressesWhilePaused) {
  for (const Handler& h : kHandlers) {
    Menu m;
    m.e().setTimeScale(0);
    m.press(h.name);
    EXPECT_TRUE(m.e().prefs().entries().empty()) << h.name;
    EXPECT_TRUE(m.requestedScenes().empty()) << h.name;
  }
  // These two handlers are not in the table because they must work at time scale 0. QuitGame also
  // sets the scale back to 1.
  Menu m;
  m.e().setTimeScale(0);
  m.press("MoreGame");
  EXPECT_EQ(m.device->opened, (std::vector<std::string>{"market://search?q=pub:Vantrell+Studio"}));
  m.press("QuitGame");
  EXPECT_EQ(m.e().timeScale(), 1);
  EXPECT_TRUE(m.device->quitRequested());
}

TEST(ButtonControl, PastTheAdCounterCapALevelOpensItsCareSceneDirectly) {
  Menu m;
  // The counter lives in state reached through the engine, so no ad manager object is needed here.
  // At 4 the handlers skip "Loading" and leave "Scene" unwritten.
  MyAdsManager::state(m.e()).numAdsShow = 4;
  m.press("ReadyGame5");
  EXPECT_EQ(m.e().prefs().entries(), (Prefs{{"UnlockLevel5", 1}}));
  EXPECT_EQ(m.lastRequestedScene(), "Ready5");
  m.press("PlayGame1");
  EXPECT_EQ(m.pref("IsPlayGame1"), 1);
  EXPECT_EQ(m.pref("Scene"), 0);
  EXPECT_EQ(m.lastRequestedScene(), "Play1");
}

TEST(SelectChar, StoresTheSkinAndOpensTheLevelMapEvenWhilePaused) {
  const std::pair<const char*, int> choices[] = {{"Char1", 0}, {"Char2", 1}, {"Char3", 2}};
  for (const auto& [handler, skin] : choices) {
    Menu m;
    // 9 matches none of the choices. Without it Char1 would pass even if it stored nothing, since
    // a missing key also reads as 0.
    m.setPref("Mauda_Character", 9);
    m.e().setTimeScale(0);
    m.press(handler);
    EXPECT_EQ(m.pref("Mauda_Character"), skin);
    EXPECT_EQ(m.lastRequestedScene(), "SelectLevel");
  }
}

TEST(getTypeCharacter, ShowsTheStoredSkinOrLeavesThePictureOutsideTheList) {
  const auto scenePicture = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Sprite>> skins = {std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                                                std::make_shared<Sprite>()};
  for (int stored : {0, 2, 3, -1}) {
    GameEngine g;
    g.setPref("Mauda_Character", stored);
    Object& baby = g.make("Baby");
    // Inactive while it is put together, so that the component first runs with its picture list
    // already filled.
    baby.setActive(false);
    baby.addComponent<SpriteRenderer>().sprite = scenePicture;
    baby.addComponent<getTypeCharacter>().imgsType = skins;
    baby.setActive(true);
    const bool inList = stored >= 0 && stored < 3;
    EXPECT_EQ(baby.getComponent<SpriteRenderer>()->sprite, inList ? skins[stored] : scenePicture) << stored;
  }
}

TEST(intro, PlaysOneAndAHalfSecondsInWhateverTheSoundSwitch) {
  GameEngine g;
  g.setPref("IsSound", 1);
  Object& o = g.make("Logo");
  o.addComponent<AudioSource>().clip = GameEngine::clip("logo");
  o.addComponent<intro>();
  // The two runs bracket the moment: silence at 1.45 s, the clip by 1.55 s. "IsSound" at 1 means
  // muted elsewhere, yet the logo still plays.
  g.run(1.45);
  EXPECT_TRUE(g.sounds().empty());
  g.run(0.1);
  EXPECT_EQ(g.sounds(), (std::vector<std::string>{"logo"}));
}

}  // namespace
}  // namespace pimble::testing
