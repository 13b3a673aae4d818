#include "ads/app_in_app_ads_zone_b.h"

#include "ads/app_in_app_getter.h"
#include "ads/dialog_quit.h"
#include "ads/load_ads_app.h"
#include "ads/store_page.h"
#include "ads/test_connect.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble {

void AppInAppAdsZoneB::describe(ClassBuilder<AppInAppAdsZoneB>& c) {
  c.field("linkConnect", &AppInAppAdsZoneB::linkConnect);
  c.method("ShowAds", &AppInAppAdsZoneB::ShowAds).method("disableShit", &AppInAppAdsZoneB::disableShit);
}

// The dialog may ask before this tile's own creation calls have run.
void AppInAppAdsZoneB::fetchMissing() {
  if (!Connect) Connect = onLoadAdsApp<TestConnect>(engine());
  if (!render) render = object().getComponent<SpriteRenderer>();
  if (!myColl) myColl = object().getComponent<BoxCollider2D>();
}

void AppInAppAdsZoneB::awake() { fetchMissing(); }

void AppInAppAdsZoneB::ShowAds() {
  // Fetched before the tap area is switched off: at the dialog's first opening this tile's own
  // creation calls have not run yet, and a tile without a game must not stay tappable.
  fetchMissing();
  if (myColl) myColl->setEnabled(false);
  const auto game = AppInAppGetter::GetGame_ZoneB(engine());
  const std::string id = game ? game->GetLink() : std::string();
  const auto picture = game ? game->GetImage() : nullptr;
  if (!id.empty() && picture && Connect && Connect->Connected) {
    if (render) {
      render->sprite = picture;
      render->setEnabled(true);
    }
    if (myColl) myColl->setEnabled(true);
    linkConnect = id;
    return;
  }
  if (Object* dialog = engine().find("DialogQuit"))
    if (auto* quit = dialog->getComponent<DialogQuit>()) quit->disableA();
}

void AppInAppAdsZoneB::disableShit() {
  fetchMissing();
  if (render) render->setEnabled(false);
  if (myColl) myColl->setEnabled(false);
}

void AppInAppAdsZoneB::onPointerClick() { openStorePage(engine(), linkConnect); }

}  // namespace pimble
