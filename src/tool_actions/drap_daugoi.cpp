/*
 * Passes a contact with Target, and with no other collider, to handOverToAction, which makes the
 * whole switch from bottle to action object.
 */
#include "tool_actions/drap_daugoi.h"

#include "engine/physics/physics2d.h"
#include "tool_actions/hand_off.h"

namespace pimble {

void DrapDaugoi::describe(ClassBuilder<DrapDaugoi>& c) {
  c.field("Target", &DrapDaugoi::Target).field("ActionDaugoi", &DrapDaugoi::ActionDaugoi);
}

void DrapDaugoi::onTriggerEnter2D(Collider2D& other) {
  if (Target.get() == &other) handOverToAction(*this, ActionDaugoi);
}

}  // namespace pimble
