#include "tool_actions/drap_cocnuoc.h"

#include "interaction/drap_item.h"
#include "platform/physics2d.h"
#include "platform/sprite.h"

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
  if (auto* own = object().getComponent<Collider2D>()) own->setEnabled(false);
  if (Action) Action->setActive(true);
  if (auto* tool = object().getComponent<DrapItem>()) tool->StopMove();
  object().setActive(false);
}

}  // namespace pimble
