#include "cleaning/clear_bubble.h"

#include "audio/sound_effect.h"
#include "interaction/drap_item.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace pimble {

void ClearBubble::describe(ClassBuilder<ClearBubble>& c) {
  c.field("TagClean", &ClearBubble::TagClean)
      .field("HelpTarget", &ClearBubble::HelpTarget)
      .field("effDrap", &ClearBubble::effDrap)
      .field("grWater", &ClearBubble::grWater)
      .field("eff", &ClearBubble::eff)
      .field("TransformEff", &ClearBubble::TransformEff)
      .field("Parent", &ClearBubble::Parent)
      .field("Khanmat", &ClearBubble::Khanmat)
      .field("SoundPlay", &ClearBubble::SoundPlay)
      .field("PutAwayWhenDone", &ClearBubble::PutAwayWhenDone);
  c.method("Next", &ClearBubble::Next);
}

void ClearBubble::complete() {
  if (grWater) grWater->setActive(true);
  // False leaves the tool in the scene after its slide; the hair rinse passes true.
  finishRinse(false);
  invoke("Next", 1.1f);
}

void ClearBubble::Next() {
  if (Khanmat) Khanmat->setActive(true);
  // Home by now; the towel takes its place rather than being drawn over it. This component
  // goes with it, which is why the tool is not removed as its slide ends.
  if (PutAwayWhenDone && Parent) engine().destroy(&Parent->object());
}

}  // namespace pimble
