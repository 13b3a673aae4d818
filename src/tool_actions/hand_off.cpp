/*
 * Takes the tool from the detector's own object and deactivates that object last, once its
 * collider, the action and its drag have been dealt with.
 */
#include "tool_actions/hand_off.h"

#include "interaction/drap_item.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void handOverToAction(Component& detector, const Handle<Object>& action) {
  Object& tool = detector.object();
  if (auto* own = tool.getComponent<Collider2D>()) own->setEnabled(false);
  if (action) action->setActive(true);
  if (auto* drag = tool.getComponent<DrapItem>()) drag->StopMove();
  tool.setActive(false);
}

}  // namespace pimble
