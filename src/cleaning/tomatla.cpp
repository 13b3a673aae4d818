/*
 * Fills the mask from the contact callback, using the mask's own alpha as the progress. The first
 * contact step that finds it full closes the step and starts the timer for the next object.
 */
#include "cleaning/tomatla.h"

#include "audio/sound_effect.h"
#include "cleaning/care_step.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble {

void Tomatla::describe(ClassBuilder<Tomatla>& c) {
  c.field("Target", &Tomatla::Target)
      .field("Parent", &Tomatla::Parent)
      .field("effDone", &Tomatla::effDone)
      .field("NextItem", &Tomatla::NextItem)
      .field("SoundPlay", &Tomatla::SoundPlay);
  c.method("Next", &Tomatla::Next);
}

void Tomatla::onTriggerStay2D(Collider2D& other) {
  if (!Target || other.object().name() != Target->name()) return;
  auto* mask = Target->getComponent<SpriteRenderer>();
  // Progress lives in the renderer's alpha, so without a renderer the step cannot advance.
  if (!mask) return;
  mask->color.a = mask->color.a + kFillStep;
  // Alpha stays at 1 or more once full, so Check is what keeps later contacts from ending the step
  // again.
  if (mask->color.a < 1 || Check) return;
  Check = true;
  care::spawnEffect(engine(), effDone, Target->position());
  care::parkTool(care::toolOf(Parent));
  care::playFinishingSound(SoundPlay.get());
  invoke("Next", 1);
}

void Tomatla::Next() {
  if (NextItem) NextItem->setActive(true);
}

}  // namespace pimble
