/*
 * Switches between the category icons and one open panel. showPanel() and ShowGrIcons() undo each
 * other: they move the icons in opposite directions and set Canvas and BTShowAll to opposite
 * states. ShowPanelQuan() alone may first go through checkEndMenus(), whose work past the log line
 * is done at most once per component.
 */
#include "dressup/control_show5.h"

#include "ads/full_screen.h"
#include "ads/my_ads_manager.h"
#include "ads/test_connect.h"
#include "dressup/panel_objects.h"
#include "interaction/tween_manager.h"
#include "engine/scene/engine.h"

namespace pimble {

// The strings are the names by which the scene reaches these members, so they must stay in step
// with the scene's data.
void ControlShow5::describe(ClassBuilder<ControlShow5>& c) {
  c.field("BTShowAll", &ControlShow5::BTShowAll)
      .field("GrIcons", &ControlShow5::GrIcons)
      .field("Canvas", &ControlShow5::Canvas)
      .field("Panel_Ao", &ControlShow5::Panel_Ao)
      .field("Panel_Quan", &ControlShow5::Panel_Quan)
      .field("Panel_No", &ControlShow5::Panel_No)
      .field("Panel_Giay", &ControlShow5::Panel_Giay)
      .field("Panel_Dochoi", &ControlShow5::Panel_Dochoi)
      .field("isEnd", &ControlShow5::isEnd)
      .field("menu1", &ControlShow5::menu1)
      .field("menu2", &ControlShow5::menu2);
  c.method("ShowGrIcons", &ControlShow5::ShowGrIcons)
      .method("ShowPanelAo", &ControlShow5::ShowPanelAo)
      .method("ShowPanelQuan", &ControlShow5::ShowPanelQuan)
      .method("ShowPanelNo", &ControlShow5::ShowPanelNo)
      .method("ShowPanelGiay", &ControlShow5::ShowPanelGiay)
      .method("ShowPanelDochoi", &ControlShow5::ShowPanelDochoi);
}

void ControlShow5::ShowGrIcons() {
  setActiveIfSet(Canvas, false);
  setActiveIfSet(BTShowAll, false);
  if (GrIcons)
    if (auto* slide = GrIcons->getComponent<TweenManager>()) slide->MoveToNewPosition(false);
}

void ControlShow5::ShowPanelQuan() {
  if (isEnd) checkEndMenus();
  showPanel(Panel_Quan);
}

void ControlShow5::showPanel(const Handle<Object>& panel) {
  setActiveIfSet(BTShowAll, true);
  if (GrIcons)
    if (auto* slide = GrIcons->getComponent<TweenManager>()) slide->MoveBackPositionDefault(false);
  setActiveIfSet(Canvas, true);
  // Compares the objects themselves, so the chosen panel is switched on and the other ones off in
  // the same pass.
  for (const Handle<Object>* p : {&Panel_Ao, &Panel_Quan, &Panel_No, &Panel_Giay, &Panel_Dochoi})
    setActiveIfSet(*p, p->get() == panel.get());
}

// Gives up quietly when LoadAdsApp, its TestConnect or the connection is absent; the trousers
// panel opens either way.
void ControlShow5::checkEndMenus() {
  engine().log("aaa");
  if (!showEndOnce) return;
  // Cleared before the connection is tested, so a first opening while offline uses up the one
  // chance.
  showEndOnce = false;
  Object* adsApp = engine().find("LoadAdsApp");
  Connect = adsApp ? adsApp->getComponent<TestConnect>() : nullptr;
  if (!Connect || !Connect->Connected) return;
  // Besides hiding the banner, the flag on the camera's FullScreen is cleared; a scene without
  // that camera or component still gets its menus.
  MyAdsManager::HideBanner(engine());
  if (Object* camera = engine().find("Main Camera"))
    if (auto* frame = camera->getComponent<FullScreen>()) frame->EnableBanner = false;
  setActiveIfSet(menu1, true);
  setActiveIfSet(menu2, true);
}

}  // namespace pimble
