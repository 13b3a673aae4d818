#pragma once
// The wardrobe panels: category icons that slide away when a panel opens (shirts, trousers,
// bows, shoes, toys) and slide back with the show-all button. In the scene that ends the game,
// the first opening of the trousers panel in a visit shows the two end menus when the device
// is online, and takes the banner off the scene for good.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class TestConnect;

class ControlShow5 : public Component {
 public:
  static void describe(ClassBuilder<ControlShow5>& c);

  Handle<Object> BTShowAll;
  Handle<Object> GrIcons;  // carries a TweenManager
  Handle<Object> Canvas;
  Handle<Object> Panel_Ao;
  Handle<Object> Panel_Quan;
  Handle<Object> Panel_No;
  Handle<Object> Panel_Giay;
  Handle<Object> Panel_Dochoi;
  bool isEnd = false;
  Handle<Object> menu1;
  Handle<Object> menu2;

  void ShowGrIcons();
  void ShowPanelAo() { showPanel(Panel_Ao); }
  void ShowPanelQuan();
  void ShowPanelNo() { showPanel(Panel_No); }
  void ShowPanelGiay() { showPanel(Panel_Giay); }
  void ShowPanelDochoi() { showPanel(Panel_Dochoi); }

 private:
  void showPanel(const Handle<Object>& panel);
  void checkEndMenus();

  bool showEndOnce = true;
  Handle<TestConnect> Connect;
};

}  // namespace pimble
