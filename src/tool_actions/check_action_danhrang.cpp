#include "tool_actions/check_action_danhrang.h"

#include "interaction/drap_item.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/animation/tween.h"

namespace pimble {

void CheckActionDanhrang::describe(ClassBuilder<CheckActionDanhrang>& c) {
  c.field("Target", &CheckActionDanhrang::Target)
      .field("ActionDanhrang", &CheckActionDanhrang::ActionDanhrang)
      .field("Parent", &CheckActionDanhrang::Parent)
      .field("MouthRender", &CheckActionDanhrang::MouthRender)
      .field("imgMouth", &CheckActionDanhrang::imgMouth);
}

void CheckActionDanhrang::onTriggerEnter2D(Collider2D& other) {
  if (Target.get() != &other) return;
  // The head fires once: its collider stays off for the rest of the scene.
  if (auto* own = object().getComponent<Collider2D>()) own->setEnabled(false);
  if (MouthRender) MouthRender->sprite = imgMouth;
  if (ActionDanhrang) ActionDanhrang->setActive(true);
  if (Parent) {
    if (auto* tool = Parent->getComponent<DrapItem>()) {
      tool->StopMove();
      // A toothbrush let go elsewhere may reach the mouth on its glide home; that glide and the
      // re-enabling at its end must not run on behind the brushing, or the tool would come back
      // usable (and its hint would show) after its step.
      tool->cancelInvoke();
      engine().tweens().cancelAll(*Parent);
    }
    Parent->setActive(false);
  }
}

}  // namespace pimble
