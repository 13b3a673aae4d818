#include "cleaning/wipe_step.h"

#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

bool WipeStep::isStepMark(const Object& other) const { return care::isMark(other, markName()); }

bool WipeStep::marksLeft() const { return care::markRemains(engine(), markName()); }

void WipeStep::onTriggerStay2D(Collider2D& other) {
  if (isStepMark(other.object())) contactStep(other.object());
}

void WipeStep::update() {
  if (engine().paused() && !testsWhilePaused()) return;
  // A step whose marks went before it was ever touched never completes.
  if (!Check || marksLeft()) return;
  complete();
}

}  // namespace pimble
