#pragma once
// One of the two promotion tiles of the quit dialog: each opening of the dialog shows one game
// of zone B, or, with none to show, turns the dialog to its plain layout. A tap opens the
// store page of the game shown.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class BoxCollider2D;
class SpriteRenderer;
class TestConnect;

class AppInAppAdsZoneB : public Component {
 public:
  static constexpr const char* kClassName = "AppInAppAdsZoneB";
  static void describe(ClassBuilder<AppInAppAdsZoneB>& c);

  std::string linkConnect;  // store id shown

  // Draws one zone-B game (a step of the store's pair rule) and shows it.
  void ShowAds();
  // Hides the picture and the tap area.
  void disableShit();

  void awake() override;
  void onPointerClick() override;

 private:
  void fetchMissing();

  Handle<SpriteRenderer> render;
  Handle<BoxCollider2D> myColl;
  Handle<TestConnect> Connect;
};

}  // namespace pimble
