/*
 * Contact does the brushing, and polling by name ends it. The trigger callbacks remove hairs and
 * sprinkle particles without tracking how many hairs are left. The frame update and the pointer
 * release each ask the scene whether a hair remains, and both lead to the same finish path.
 */
#include "cleaning/creat_eff_longmay.h"

#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void CreatEffLongmay::describe(ClassBuilder<CreatEffLongmay>& c) {
  c.field("effParticles", &CreatEffLongmay::effParticles)
      .field("NextItem", &CreatEffLongmay::NextItem)
      .field("eff", &CreatEffLongmay::eff)
      .field("Parent", &CreatEffLongmay::Parent);
  c.method("ActiveCreat", &CreatEffLongmay::ActiveCreat);
}

void CreatEffLongmay::onTriggerEnter2D(Collider2D& other) {
  if (engine().paused() || other.object().name() != kStrayHair) return;
  care::removeMark(other.object());
}

void CreatEffLongmay::onTriggerStay2D(Collider2D& other) {
  if (engine().paused() || other.object().tag() != kBrowTag || Creat) return;
  // Set before the timer starts, so the contact steps of the next second return early. ActiveCreat
  // is called by its registered name and lifts the block.
  Creat = true;
  invoke("ActiveCreat", 1);
  care::spawnEffect(engine(), effParticles, object().position());
}

void CreatEffLongmay::ActiveCreat() { Creat = false; }

void CreatEffLongmay::update() {
  if (engine().paused() || care::markRemains(engine(), kStrayHair)) return;
  finish(true);
}

void CreatEffLongmay::onPointerUp() {
  // Tested even during a pause.
  const auto* own = object().getComponent<Collider2D>();
  if (!own || !own->enabled() || care::markRemains(engine(), kStrayHair)) return;
  finish(false);
}

void CreatEffLongmay::finish(bool cheer) {
  // The frame update and a release can both get here before the destroyed object is gone; the
  // second call must not repeat the effect and the hand-over.
  if (object().destroyPending()) return;
  if (cheer) care::playSceneFinishingSound(engine());
  care::parkTool(care::toolOf(Parent));
  if (eff) engine().instantiate(*eff, eff->position(), eff->rotation());
  if (NextItem) NextItem->Active();
  engine().destroy(&object());
}

}  // namespace pimble
