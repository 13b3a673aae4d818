#pragma once
// The menus' handlers, reached by name from press buttons: home, character choice, the level
// start handlers that store progress and open the loading screen, and the direct care scenes.
// Every handler but QuitGame and MoreGame ignores presses while the game is paused.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ButtonControl : public Component {
 public:
  static void describe(ClassBuilder<ButtonControl>& c);

  void QuitGame();
  void MoreGame();
  void Home();
  void Play();
  void LoadChoose();
  void PlayGame0();
  void PlayGame1();
  void PlayGame1b();
  void PlayGame2();
  void PlayGame3();
  void PlayGame4();
  void ReadyGame5();
  void PlayGame5();
  void ReplayGame5();
  void PlayGame6();
  void PlayGame7();
  void PlayGame8();

 private:
  // Unlocks `level`, stores it as "Scene" and opens "Loading" (or, past the ad counter's cap,
  // `careScene` directly).
  void startLevel(int level, const std::string& careScene);
  void open(const std::string& scene);
};

}  // namespace pimble
