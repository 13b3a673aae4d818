#include "engine/gate/gate_controls.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/gate/parental_gate.h"

namespace pimble {

void GateHoldButton::onPointerDown() { engine().gate().beginHold(); }

void GateHoldButton::onPointerUp() { engine().gate().endHold(); }

void GateHoldButton::update() {
  ParentalGate& gate = engine().gate();
  // A finger that left the screen some other way (the window lost it) ends the hold too.
  if (gate.holding() && !engine().input().pointerHeld()) gate.endHold();
  const auto lit = static_cast<size_t>(std::floor(gate.holdProgress() * ring.size() + 1e-4f));
  for (size_t i = 0; i < ring.size(); ++i)
    if (Object* segment = ring[i].get()) segment->setActive(i < lit);
}

void GateCloseButton::onPointerClick() { engine().gate().close(); }

}  // namespace pimble
