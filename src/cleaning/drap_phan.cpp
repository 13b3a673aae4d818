/*
 * Adds up contact time in the physics callbacks, with no frame update of its own. Each contact
 * step with the target adds one fixed step, and the step that reaches the limit also ends the
 * scene.
 */
#include "cleaning/drap_phan.h"

#include "cleaning/care_step.h"
#include "interaction/drap_item.h"
#include "interaction/finish_screen.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void DrapPhan::describe(ClassBuilder<DrapPhan>& c) {
  c.field("Target", &DrapPhan::Target).field("ControlFinish", &DrapPhan::ControlFinish).field("effPhan", &DrapPhan::effPhan);
}

void DrapPhan::onTriggerStay2D(Collider2D& other) {
  if (&other != Target.get()) return;
  // Contact steps are physics steps, so each one is a fixed step of game time.
  timeTmp += GameTime::kFixedStep;
  // Switched on before the limit is tested, so the finishing step has to switch it off again.
  setCloud(true);
  if (timeTmp < kSecondsToFinish) return;
  setCloud(false);
  care::parkTool(object().getComponent<DrapItem>());
  if (ControlFinish) ControlFinish->Finish();
}

void DrapPhan::onTriggerExit2D(Collider2D& other) {
  // Leaving some other collider must not hide the cloud while the puff is still on its target.
  if (&other == Target.get()) setCloud(false);
}

void DrapPhan::setCloud(bool on) {
  if (effPhan) effPhan->setActive(on);
}

}  // namespace pimble
