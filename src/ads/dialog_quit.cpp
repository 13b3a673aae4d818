/*
 * Switches the quit dialog between its two layouts by connection state and carries out its
 * buttons. The layout is chosen again at each enabling, because the connection may have changed
 * since the last opening. Quitting and continuing both lift the pause first.
 */
#include "ads/dialog_quit.h"

#include "ads/app_in_app_ads_zone_b.h"
#include "ads/full_screen.h"
#include "ads/load_ads_app.h"
#include "ads/my_ads_manager.h"
#include "ads/store_page.h"
#include "ads/test_connect.h"
#include "engine/audio/audio.h"

namespace pimble {
namespace {

void setActive(const Handle<Object>& o, bool active) {
  if (o) o->setActive(active);
}

// Null stands for an unset handle as well as for an object without the tile component, so callers
// need one test.
AppInAppAdsZoneB* tileOf(const Handle<Object>& o) { return o ? o->getComponent<AppInAppAdsZoneB>() : nullptr; }

}  // namespace

void DialogQuit::describe(ClassBuilder<DialogQuit>& c) {
  c.field("rateButt", &DialogQuit::rateButt).field("bg1", &DialogQuit::bg1).field("bg2", &DialogQuit::bg2);
  c.field("frames", &DialogQuit::frames).field("no1", &DialogQuit::no1).field("yes1", &DialogQuit::yes1);
  c.field("no2", &DialogQuit::no2).field("yes2", &DialogQuit::yes2);
  c.field("img1", &DialogQuit::img1).field("img2", &DialogQuit::img2);
  c.method("QuitGame", &DialogQuit::QuitGame).method("ContinueGame", &DialogQuit::ContinueGame);
  c.method("MoreGame", &DialogQuit::MoreGame).method("disableA", &DialogQuit::disableA);
}

// A probe that was not found in awake counts as offline.
bool DialogQuit::online() const { return Connect && Connect->Connected; }

void DialogQuit::applyPromotionLayout() {
  for (const auto* o : {&bg1, &rateButt, &frames, &no1, &yes1, &img1, &img2}) setActive(*o, true);
  for (const auto* o : {&bg2, &no2, &yes2}) setActive(*o, false);
}

void DialogQuit::disableA() {
  for (const auto* o : {&bg1, &rateButt, &frames, &no1, &yes1}) setActive(*o, false);
  for (const auto* o : {&bg2, &no2, &yes2}) setActive(*o, true);
}

void DialogQuit::awake() {
  // Looked up once; later openings read the current state through this handle.
  Connect = onLoadAdsApp<TestConnect>(engine());
  if (online()) {
    applyPromotionLayout();
  } else {
    disableA();
    // disableA does not touch the tiles, so the offline case hides them itself.
    setActive(img1, false);
    setActive(img2, false);
  }
}

void DialogQuit::onEnable() {
  if (online()) {
    // The layout goes first, so a switch to the plain one made while the tiles draw their games is
    // not overwritten.
    applyPromotionLayout();
    // One pair of zone-B draws: the two tiles never show the same game.
    if (auto* tile = tileOf(img1)) tile->ShowAds();
    if (auto* tile = tileOf(img2)) tile->ShowAds();
    return;
  }
  disableA();
  // An active tile is cleared before its object is hidden; one that is already inactive is only
  // hidden.
  for (const auto* o : {&img1, &img2}) {
    if (*o && (*o)->activeInHierarchy())
      if (auto* tile = tileOf(*o)) tile->disableShit();
    setActive(*o, false);
  }
}

// Undoes what FullScreen::showQuitDialog sets on opening: paused audio and a time scale of 0.
void DialogQuit::endPause() {
  engine().audio().setPaused(false);
  engine().setTimeScale(1);
}

void DialogQuit::QuitGame() {
  endPause();
  engine().quit();
}

// Does the same as the closing branch of FullScreen::showQuitDialog. Without a main camera or its
// FullScreen only the banner step is skipped, and the dialog still closes.
void DialogQuit::ContinueGame() {
  endPause();
  if (Object* camera = engine().find("Main Camera"))
    if (auto* screen = camera->getComponent<FullScreen>(); screen && screen->EnableBanner) MyAdsManager::ShowBanner(engine());
  object().setActive(false);
}

void DialogQuit::MoreGame() { openStorePage(engine(), myURL); }

}  // namespace pimble
