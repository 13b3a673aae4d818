/*
 * Hides the listed objects before showing its own, so an object named in both places ends up
 * visible. CloseAllGr hides only gr_active and brings none of the others back.
 */
#include "interaction/check_show_gr.h"

namespace pimble {

void CheckShowGR::describe(ClassBuilder<CheckShowGR>& c) {
  c.field("gr_active", &CheckShowGR::gr_active).field("gr_disactive", &CheckShowGR::gr_disactive);
  c.method("ShowMyGr", &CheckShowGR::ShowMyGr).method("CloseAllGr", &CheckShowGR::CloseAllGr);
}

void CheckShowGR::ShowMyGr() {
  for (const Handle<Object>& other : gr_disactive)
    if (other) other->setActive(false);
  if (gr_active) gr_active->setActive(true);
}

void CheckShowGR::CloseAllGr() {
  if (gr_active) gr_active->setActive(false);
}

}  // namespace pimble
