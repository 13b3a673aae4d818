#include "ads/full_screen.h"

#include "ads/my_ads_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_hit_tester.h"
#include "policy/term_of_use.h"

namespace pimble {
namespace {

constexpr const char* kMainCamera = "Main Camera";

// Terms popups close through their own component; an object without one is simply hidden.
void closeTerms(Object& popup) {
  if (auto* terms = popup.getComponent<TermOfUse>()) {
    terms->ClosePopup();
  } else {
    popup.setActive(false);
  }
}

}  // namespace

void FullScreen::describe(ClassBuilder<FullScreen>& c) {
  c.field("DialogQuit", &FullScreen::DialogQuit).field("EnableBanner", &FullScreen::EnableBanner);
  c.method("showQuitDialog", &FullScreen::showQuitDialog);
}

void FullScreen::start() {
  if (Object* cameraObject = engine().find(kMainCamera))
    if (auto* camera = cameraObject->getComponent<Camera>()) camera->aspect = kAspect;
  // Emptied first so that a repeated start does not list the same testers twice.
  gr.clear();
  for (UiHitTester* tester : engine().findAll<UiHitTester>()) {
    tester->blockedBySceneObjects = true;
    gr.emplace_back(tester);
  }
  if (EnableBanner) {
    MyAdsManager::ShowBanner(engine());
  } else {
    MyAdsManager::HideBanner(engine());
  }
}

// Runs while the game is paused too: the back key always answers.
void FullScreen::update() {
  if (!engine().input().backPressed()) return;
  if (closeOpenPopup()) return;
  if (DialogQuit) showQuitDialog();
}

bool FullScreen::closeOpenPopup() {
  for (const char* name : {"TermOfUse2", "TermOfUse1"}) {
    if (Object* popup = engine().find(name)) {
      closeTerms(*popup);
      return true;
    }
  }
  if (Object* promotion = engine().find("xmlTems")) {
    promotion->setActive(false);
    return true;
  }
  // The end menus cover the whole screen in front of the quit dialog: they go first, together,
  // as their own close button sends them.
  bool menus = false;
  for (const char* name : {"menu1", "menu2"}) {
    if (Object* menu = engine().find(name)) {
      menu->setActive(false);
      menus = true;
    }
  }
  return menus;
}

void FullScreen::showQuitDialog() {
  // Needed although update checks too, because the method is also registered to be called by name.
  if (!DialogQuit) return;
  if (DialogQuit->activeInHierarchy()) {
    engine().audio().setPaused(false);
    engine().setTimeScale(1);
    if (EnableBanner) MyAdsManager::ShowBanner(engine());
    DialogQuit->setActive(false);
  } else {
    // Everything set here is undone by the branch above and by DialogQuit's ContinueGame, so a
    // change to one belongs in all three.
    engine().audio().setPaused(true);
    engine().setTimeScale(0);
    if (EnableBanner) MyAdsManager::HideBanner(engine());
    DialogQuit->setActive(true);
  }
}

}  // namespace pimble
