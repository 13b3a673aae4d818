/*
 * Filters trigger contacts down to the one collider in Target, changes the mouth picture, and
 * leaves the rest to handOverToAction, which ends by deactivating the object this component sits
 * on.
 */
#include "tool_actions/drap_cocnuoc.h"

#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"
#include "tool_actions/hand_off.h"

namespace pimble {

void DrapCocnuoc::describe(ClassBuilder<DrapCocnuoc>& c) {
  c.field("Target", &DrapCocnuoc::Target)
      .field("Action", &DrapCocnuoc::Action)
      .field("MouthRender", &DrapCocnuoc::MouthRender)
      .field("imgMouthDf", &DrapCocnuoc::imgMouthDf);
}

void DrapCocnuoc::onTriggerEnter2D(Collider2D& other) {
  if (Target.get() != &other) return;
  if (MouthRender) MouthRender->sprite = imgMouthDf;
  handOverToAction(*this, Action);
}

}  // namespace pimble
