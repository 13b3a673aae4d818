/*
 * Switches the makeup screen between two states: the category icons, or one open panel with the
 * button that leads back. Each operation ends in setAll, which sets all the objects afresh, so the
 * result does not depend on which panel was open before.
 */
#include "dressup/control_show4.h"

#include "dressup/panel_objects.h"

namespace pimble {

void ControlShow4::describe(ClassBuilder<ControlShow4>& c) {
  c.field("BTShow", &ControlShow4::BTShow)
      .field("Canvas", &ControlShow4::Canvas)
      .field("Gr_Icon", &ControlShow4::Gr_Icon)
      .field("Panel_Mat", &ControlShow4::Panel_Mat)
      .field("Panel_Mimat", &ControlShow4::Panel_Mimat)
      .field("Panel_Phanma", &ControlShow4::Panel_Phanma)
      .field("Panel_Sonmoi", &ControlShow4::Panel_Sonmoi)
      .field("Panel_Phanmat", &ControlShow4::Panel_Phanmat)
      .field("Panel_Longmay", &ControlShow4::Panel_Longmay);
  c.method("ShowGrIcon", &ControlShow4::ShowGrIcon)
      .method("ShowPanel_Mat", &ControlShow4::ShowPanel_Mat)
      .method("ShowPanel_Mimat", &ControlShow4::ShowPanel_Mimat)
      .method("ShowPanel_Phanma", &ControlShow4::ShowPanel_Phanma)
      .method("ShowPanel_Sonmoi", &ControlShow4::ShowPanel_Sonmoi)
      .method("ShowPanel_Phanmat", &ControlShow4::ShowPanel_Phanmat)
      .method("ShowPanel_Longmay", &ControlShow4::ShowPanel_Longmay);
}

// The null panel is only a filler here: with `icons` true, setAll closes the panels whatever they
// compare to.
void ControlShow4::ShowGrIcon() { setAll(true, Handle<Object>()); }

void ControlShow4::setAll(bool icons, const Handle<Object>& panel) {
  setActiveIfSet(BTShow, !icons);
  setActiveIfSet(Canvas, true);
  setActiveIfSet(Gr_Icon, icons);
  // Panels are matched by object pointer, so the requested one opens and the others close in the
  // same pass. Asking for an unset panel closes all that are set, since none of them equals null.
  for (const Handle<Object>* p : {&Panel_Mat, &Panel_Mimat, &Panel_Phanma, &Panel_Sonmoi, &Panel_Phanmat, &Panel_Longmay})
    setActiveIfSet(*p, !icons && p->get() == panel.get());
}

}  // namespace pimble
