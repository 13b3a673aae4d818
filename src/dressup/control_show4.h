#pragma once
// The makeup panels: a group of category icons, one panel per category (eyes, eyelashes,
// blush, lipstick, eyeshadow, eyebrows) and a button that brings the icons back. Buttons of the
// scene reach the operations by name.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ControlShow4 : public Component {
 public:
  static void describe(ClassBuilder<ControlShow4>& c);

  Handle<Object> BTShow;
  Handle<Object> Canvas;
  Handle<Object> Gr_Icon;
  Handle<Object> Panel_Mat;
  Handle<Object> Panel_Mimat;
  Handle<Object> Panel_Phanma;
  Handle<Object> Panel_Sonmoi;
  Handle<Object> Panel_Phanmat;
  Handle<Object> Panel_Longmay;

  void ShowGrIcon();
  void ShowPanel_Mat() { showPanel(Panel_Mat); }
  void ShowPanel_Mimat() { showPanel(Panel_Mimat); }
  void ShowPanel_Phanma() { showPanel(Panel_Phanma); }
  void ShowPanel_Sonmoi() { showPanel(Panel_Sonmoi); }
  void ShowPanel_Phanmat() { showPanel(Panel_Phanmat); }
  void ShowPanel_Longmay() { showPanel(Panel_Longmay); }

 private:
  // Sets all nine objects in field order; `panel` null shows the icons instead.
  void setAll(bool icons, const Handle<Object>& panel);
  void showPanel(const Handle<Object>& panel) { setAll(false, panel); }
};

}  // namespace pimble
