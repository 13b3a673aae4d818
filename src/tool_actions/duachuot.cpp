/*
 * While the tool's collider is on, update checks each frame whether the pointer is over it and
 * swaps the hints; onPointerUp hides the eye hints and holds the tool off during its way home.
 * Trigger contacts cover the eyes and set FinishAction1 and FinishAction2, and finishCheck starts
 * the ending once both are true, with NextGroup following later. The collider's enabled state is
 * the shared switch: with it off, update and onPointerUp do nothing.
 */
#include "tool_actions/duachuot.h"

#include "audio/sound_effect.h"
#include "cleaning/care_step.h"
#include "interaction/drap_item.h"
#include "interaction/finish_screen.h"
#include "interaction/pointer_world.h"
#include "engine/animation/animation.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "tool_actions/eye_cover.h"

namespace pimble {

namespace {
void setActiveIfSet(const Handle<Object>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void Duachuot::describe(ClassBuilder<Duachuot>& c) {
  c.field("HelpBegin", &Duachuot::HelpBegin)
      .field("HelpEnd1", &Duachuot::HelpEnd1)
      .field("HelpEnd2", &Duachuot::HelpEnd2)
      .field("Target1", &Duachuot::Target1)
      .field("Target2", &Duachuot::Target2)
      .field("FinishAction1", &Duachuot::FinishAction1)
      .field("FinishAction2", &Duachuot::FinishAction2)
      .field("firework", &Duachuot::firework)
      .field("EffPos", &Duachuot::EffPos)
      .field("FinishScreen", &Duachuot::FinishScreen)
      .field("SoundPlay", &Duachuot::SoundPlay)
      .field("EyeAni", &Duachuot::EyeAni);
  c.method("ShowHelpBegin", &Duachuot::ShowHelpBegin).method("NextGroup", &Duachuot::NextGroup);
}

// A missing collider counts as not usable, which is why update and onPointerUp can use the
// looked-up collider without a null test after calling this.
bool Duachuot::usable() const {
  const auto* own = object().getComponent<Collider2D>();
  return own && own->enabled();
}

void Duachuot::setEyes(int state) {
  if (EyeAni) EyeAni->SetState(state);
}

void Duachuot::update() {
  if (engine().paused() || !usable()) return;
  // Whether or not a finger is down: a finger resting over the tool already points at the eyes.
  if (!object().getComponent<Collider2D>()->overlapPoint(pointerWorld(engine()))) return;
  setActiveIfSet(HelpBegin, false);
  setActiveIfSet(HelpEnd1, true);
  setActiveIfSet(HelpEnd2, true);
}

void Duachuot::onPointerUp() {
  if (!usable()) return;
  setActiveIfSet(HelpEnd1, false);
  setActiveIfSet(HelpEnd2, false);
  // With both eyes covered the ending has begun, so the tool's own hint must not be brought back.
  if (FinishAction1 && FinishAction2) return;
  // Its DrapItem, earlier on the object, has already put the resting look back; the return
  // glide enables the collider again 1 s after the release.
  object().getComponent<Collider2D>()->setEnabled(false);
  // At 0.99 s the hint is 0.01 s ahead of the collider; from then on update can hide it again.
  invoke("ShowHelpBegin", 0.99f);
}

void Duachuot::ShowHelpBegin() { setActiveIfSet(HelpBegin, true); }

void Duachuot::onTriggerEnter2D(Collider2D& other) {
  if (engine().paused()) return;
  if (&other == Target1.get()) {
    coverEye(other);
    if (HelpEnd1) engine().destroy(HelpEnd1.get());
    FinishAction1 = true;
  } else if (&other == Target2.get()) {
    // State 1 lasts until finishCheck sets 0. If the other eye was covered first, both changes
    // happen within this one call.
    setEyes(1);
    coverEye(other);
    if (HelpEnd2) engine().destroy(HelpEnd2.get());
    FinishAction2 = true;
  } else {
    // Other contacts must not reach finishCheck: with both flags already true, it would start the
    // ending a second time.
    return;
  }
  finishCheck();
}

void Duachuot::finishCheck() {
  if (engine().paused() || !FinishAction1 || !FinishAction2) return;
  setEyes(0);
  care::playFinishingSound(SoundPlay.get());
  care::spawnEffectAt(engine(), firework, EffPos);
  care::parkTool(object().getComponent<DrapItem>());
  invoke("NextGroup", 3);
}

void Duachuot::NextGroup() {
  if (engine().paused()) return;
  // The slice pictures sit on the target objects, so this clears both eyes before the finish
  // screen is called.
  if (Target1) engine().destroy(&Target1->object());
  if (Target2) engine().destroy(&Target2->object());
  if (FinishScreen) FinishScreen->Finish();
}

}  // namespace pimble
