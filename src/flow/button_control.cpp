/*
 * Turns menu presses into scene changes. Plain destinations go through open, which drops the press
 * during a pause. The level handlers test for the pause themselves and call startLevel, which
 * writes the unlock and then either opens the care scene at once or stores the level number and
 * opens the loading screen. openStoredCareScene turns that number back into a scene name, so both
 * routes have to agree on each level's scene.
 */
#include "flow/button_control.h"

#include "ads/my_ads_manager.h"
#include "flow/stored_progress.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble {

// Each start handler opens the loading screen, or its care scene straight away past the ad cap.
void ButtonControl::describe(ClassBuilder<ButtonControl>& c) {
  // Each opens list belongs to the method named just before it, so a handler that changes
  // destination needs its list changed too. Handlers built on startLevel list two scenes because
  // either may open.
  c.method("QuitGame", &ButtonControl::QuitGame)
      .method("MoreGame", &ButtonControl::MoreGame)
      .method("Home", &ButtonControl::Home)
      .opens({"Home"})
      .method("Play", &ButtonControl::Play)
      .opens({"SelectChar"})
      .method("LoadChoose", &ButtonControl::LoadChoose)
      .opens({"SelectChar"})
      .method("PlayGame0", &ButtonControl::PlayGame0)
      .opens({"Play0"})
      .method("PlayGame1", &ButtonControl::PlayGame1)
      .opens({"Loading", "Play1"})
      .method("PlayGame1b", &ButtonControl::PlayGame1b)
      .opens({"Play1b"})
      .method("PlayGame2", &ButtonControl::PlayGame2)
      .opens({"Loading", "Play2"})
      .method("PlayGame3", &ButtonControl::PlayGame3)
      .opens({"Loading", "Play3"})
      .method("PlayGame4", &ButtonControl::PlayGame4)
      .opens({"Loading", "Play4"})
      .method("ReadyGame5", &ButtonControl::ReadyGame5)
      .opens({"Loading", "Ready5"})
      .method("PlayGame5", &ButtonControl::PlayGame5)
      .opens({"Play5"})
      .method("ReplayGame5", &ButtonControl::ReplayGame5)
      .opens({"Play5"})
      .method("PlayGame6", &ButtonControl::PlayGame6)
      .opens({"Loading", "Play6"})
      .method("PlayGame7", &ButtonControl::PlayGame7)
      .opens({"Loading", "Play7"})
      .method("PlayGame8", &ButtonControl::PlayGame8)
      .opens({"Play8"});
}

void ButtonControl::QuitGame() {
  engine().setTimeScale(1);
  engine().quit();
}

void ButtonControl::MoreGame() { MyAdsManager::ShowMoreGame(engine()); }

void ButtonControl::open(const std::string& scene) {
  if (!engine().paused()) engine().loadScene(scene);
}

void ButtonControl::Home() { open("Home"); }

void ButtonControl::Play() { LoadChoose(); }

void ButtonControl::LoadChoose() {
  if (engine().paused()) return;
  // Makes level 1 count as unlocked in the store before any level has been started.
  engine().prefs().setInt(progress::unlockLevelKey(1), 1);
  engine().loadScene("SelectChar");
}

void ButtonControl::startLevel(int level, const std::string& careScene) {
  PreferenceStore& prefs = engine().prefs();
  // Written ahead of the cap test so that both routes unlock the level.
  prefs.setInt(progress::unlockLevelKey(level), 1);
  // Past the ad counter's cap the loading screen (and its full-screen ad) is skipped.
  if (MyAdsManager::GetNumAdsShow(engine()) > 3) {
    // A count of 4 lands here, while 3 still goes through Loading. kScene keeps its earlier value
    // on this route.
    engine().loadScene(careScene);
    return;
  }
  // Stored before Loading opens, since the care scene is looked up from it: 5 gives "Ready5", the
  // same scene ReadyGame5 passes in.
  prefs.setInt(progress::kScene, level);
  engine().loadScene("Loading");
}

void ButtonControl::PlayGame1() {
  if (engine().paused()) return;
  // Comes after the pause test, so an ignored press stores nothing.
  engine().prefs().setInt(progress::kIsPlayGame1, 1);
  startLevel(1, "Play1");
}

void ButtonControl::PlayGame2() {
  if (engine().paused()) return;
  engine().prefs().setInt(progress::kIsPlayGame2, 1);
  startLevel(2, "Play2");
}

void ButtonControl::PlayGame3() {
  if (!engine().paused()) startLevel(3, "Play3");
}

void ButtonControl::PlayGame4() {
  if (!engine().paused()) startLevel(4, "Play4");
}

void ButtonControl::ReadyGame5() {
  if (!engine().paused()) startLevel(5, "Ready5");
}

void ButtonControl::PlayGame6() {
  if (!engine().paused()) startLevel(6, "Play6");
}

void ButtonControl::PlayGame7() {
  if (!engine().paused()) startLevel(7, "Play7");
}

// The snack is a bonus scene: opened straight away, storing nothing.
void ButtonControl::PlayGame0() { open("Play0"); }
// These three write no preferences either; level 5's unlock is stored by ReadyGame5.
void ButtonControl::PlayGame1b() { open("Play1b"); }
void ButtonControl::PlayGame5() { open("Play5"); }
void ButtonControl::ReplayGame5() { open("Play5"); }
// The free wardrobe: straight there, no progress written.
void ButtonControl::PlayGame8() { open("Play8"); }

}  // namespace pimble
