#pragma once
// The quit dialog. Online it opens in its promotion layout (two zone-B tiles that never show the
// same game, a rate button); offline, or with no promoted game to show, in its plain layout.
// Its buttons quit, continue (ending the pause) or open the game's own store page.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class TestConnect;

class DialogQuit : public Component {
 public:
  static constexpr const char* kClassName = "DialogQuit";
  static constexpr const char* myURL = "com.vantrellstudio.Pimbletot";  // the game's own store id
  static void describe(ClassBuilder<DialogQuit>& c);

  Handle<Object> rateButt;   // promotion layout only
  Handle<Object> bg1;        // promotion background
  Handle<Object> bg2;        // plain background
  Handle<Object> frames;     // frame around the tiles
  Handle<Object> no1, yes1;  // promotion layout buttons
  Handle<Object> no2, yes2;  // plain layout buttons
  Handle<Object> img1, img2; // the two zone-B tiles

  void QuitGame();
  void ContinueGame();
  void MoreGame();
  // Switches to the plain layout, leaving the tiles as they are.
  void disableA();

  void awake() override;
  void onEnable() override;

 private:
  bool online() const;
  void applyPromotionLayout();
  void endPause();

  Handle<TestConnect> Connect;
};

}  // namespace pimble
