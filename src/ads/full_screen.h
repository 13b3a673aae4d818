#pragma once
// On every scene's main camera: frames the camera, lets scene objects block touches meant for
// the user interface, shows or hides the banner for the scene, and handles the back key
// (closing an open terms or promotion popup or the end menus first, else opening or closing the
// quit dialog).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class UiHitTester;

class FullScreen : public Component {
 public:
  static constexpr const char* kClassName = "FullScreen";
  static constexpr float kAspect = 0.6f;  // width / height the scenes are laid out for
  static void describe(ClassBuilder<FullScreen>& c);

  Handle<Object> DialogQuit;  // the scene's quit dialog; unset: the back key opens none
  bool EnableBanner = true;   // whether this scene shows the banner

  // Opens the quit dialog (pausing the game) when it is closed, closes it when it is open.
  void showQuitDialog();

  void start() override;
  void update() override;

 private:
  // The first popup the back key closes, in order; false when none is open.
  bool closeOpenPopup();

  std::vector<Handle<UiHitTester>> gr;
};

}  // namespace pimble
