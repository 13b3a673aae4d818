/*
 * Runs the whole step from the contact callback, with neither a frame update nor a timer. The mark
 * that reaches the limit is passed to complete, which closes the step and switches on the next
 * object in the same call.
 */
#include "cleaning/ruamat.h"

#include "audio/sound_effect.h"

#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void Ruamat::describe(ClassBuilder<Ruamat>& c) {
  c.field("nameClean", &Ruamat::nameClean)
      .field("SoundPlay", &Ruamat::SoundPlay)
      .field("EffDone", &Ruamat::EffDone)
      .field("Parent", &Ruamat::Parent)
      .field("Quangtham", &Ruamat::Quangtham)
      .field("grWater", &Ruamat::grWater)
      .field("NextItem", &Ruamat::NextItem);
}

void Ruamat::onTriggerStay2D(Collider2D& other) {
  Object& mark = other.object();
  if (!care::isMark(mark, nameClean)) return;
  // Two marks crossing in one physics step complete the step once.
  if (care::fadeMark(mark, kFade) && !Check) complete(mark);
}

void Ruamat::complete(Object& mark) {
  // Never cleared again, so the closing sequence runs once in the component's life.
  Check = true;
  if (Quangtham) engine().destroy(Quangtham.get());
  if (grWater) grWater->setActive(true);
  // Takes its place from the mark, so it comes before the mark is removed.
  care::spawnEffect(engine(), EffDone, mark.position());
  care::playFinishingSound(SoundPlay.get());
  care::removeMark(mark);
  if (Parent) care::stopAndSlideBack(*Parent, true);
  if (NextItem) NextItem->setActive(true);
}

}  // namespace pimble
