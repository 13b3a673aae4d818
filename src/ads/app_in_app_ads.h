#pragma once
// A promotion tile: cycles through the four games of zone AC (or ACEnd), one icon quarter a
// second, while the device is online, and opens the store page of the game on screen when
// tapped. Loses its picture in the first frame the probe reports the device offline.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class BoxCollider2D;
class SpriteRenderer;
class TestConnect;

class AppInAppAds : public Component {
 public:
  static constexpr const char* kClassName = "AppInAppAds";
  static constexpr float kStepSeconds = 1;
  static void describe(ClassBuilder<AppInAppAds>& c);

  Handle<SpriteRenderer> renderBG;  // background behind the picture, shown once a game is
  std::string linkConnect;          // store id of the game on screen
  bool isFirst = true;              // true: zone AC; false: zone ACEnd

  // One step of the cycle; runs as the repeating deferred call "ShowAds".
  void ShowAds();

  void awake() override;
  void update() override;
  void onPointerClick() override;

 private:
  bool online() const;

  Handle<SpriteRenderer> render;  // the tile's own picture
  Handle<BoxCollider2D> myColl;   // the tile's own tap area, enabled while a game is shown
  Handle<TestConnect> Connect;
  int numberToshow = 0;           // step 1..4 once running
};

}  // namespace pimble
