#include "cleaning/wipe_step.h"

#include "platform/engine.h"
#include "platform/physics2d.h"

namespace pimble {

void WipeStep::onTriggerStay2D(Collider2D& other) {
  if (care::isMark(other.object(), markName())) contactStep(other.object());
}

void WipeStep::update() {
  if (engine().paused() && !testsWhilePaused()) return;
  // A step whose marks went before it was ever touched never completes.
  if (!Check || care::markRemains(engine(), markName())) return;
  complete();
}

}  // namespace pimble
