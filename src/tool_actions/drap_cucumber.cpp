/*
 * Each contact with an eye target sets that eye's flag and runs check, which lets the ending start
 * only when both flags are set. The ending is a chain of delayed calls: check invokes FinishDrap,
 * and FinishDrap invokes FinishAction. Both are invoked by the names registered in describe, so
 * the strings must match.
 */
#include "tool_actions/drap_cucumber.h"

#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "tool_actions/eye_cover.h"

namespace pimble {

void DrapCucumber::describe(ClassBuilder<DrapCucumber>& c) {
  c.field("TargetEye1", &DrapCucumber::TargetEye1)
      .field("TargetEye2", &DrapCucumber::TargetEye2)
      .field("effFirework", &DrapCucumber::effFirework)
      .field("TransformEff", &DrapCucumber::TransformEff)
      .field("NextItem", &DrapCucumber::NextItem)
      .field("Help1", &DrapCucumber::Help1)
      .field("Help2", &DrapCucumber::Help2);
  c.method("FinishDrap", &DrapCucumber::FinishDrap).method("FinishAction", &DrapCucumber::FinishAction);
}

void DrapCucumber::start() { drap = object().getComponent<DrapItem>(); }

void DrapCucumber::onTriggerEnter2D(Collider2D& other) {
  // An eye's target is off once covered, so covering it again does nothing.
  if (&other == TargetEye1.get()) {
    if (Help1) engine().destroy(Help1.get());
    coverEye(other);
    DoneAction1 = true;
    check();
  }
  if (&other == TargetEye2.get()) {
    if (Help2) engine().destroy(Help2.get());
    coverEye(other);
    DoneAction2 = true;
    // If this eye is touched first, DoneAction1 is still false and check returns; the touch on the
    // other eye then gets through.
    check();
  }
}

void DrapCucumber::check() {
  if (!DoneAction1 || !DoneAction2) return;
  care::parkTool(drap.get());
  invoke("FinishDrap", 3);
}

void DrapCucumber::FinishDrap() {
  // The whole target objects go, because the slice pictures that coverEye switched on sit on them.
  if (TargetEye1) engine().destroy(&TargetEye1->object());
  if (TargetEye2) engine().destroy(&TargetEye2->object());
  care::playSceneFinishingSound(engine());
  care::spawnEffectAt(engine(), effFirework, TransformEff);
  care::parkTool(drap.get());
  // Counted from the second eye, the next tool comes after 3 + 1.1 = 4.1 s.
  invoke("FinishAction", 1.1f);
}

void DrapCucumber::FinishAction() {
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
