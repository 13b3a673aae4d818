#pragma once
// The hand-off of a tool that detects its target with its own collider: the collider goes off
// (the step fires once), the action object takes the tool's place, the drag ends on the spot and
// the tool is hidden until the action shows it again.
#include "engine/core/handle.h"

namespace pimble {

class Component;
class Object;

void handOverToAction(Component& detector, const Handle<Object>& action);

}  // namespace pimble
