/*
 * Closes the hair rinse on top of the shared RinseStep, whose finishRinse handles the ending
 * before Next activates the following tool. Next is public and also registered by name, so it can
 * be run apart from complete.
 */
#include "cleaning/clear_bubble_screen2.h"

#include "audio/sound_effect.h"
#include "interaction/drap_item.h"

#include "interaction/active_to_play.h"

namespace pimble {

void ClearBubble_Screen2::describe(ClassBuilder<ClearBubble_Screen2>& c) {
  c.field("TagClean", &ClearBubble_Screen2::TagClean)
      .field("HelpTarget", &ClearBubble_Screen2::HelpTarget)
      .field("effDrap", &ClearBubble_Screen2::effDrap)
      .field("eff", &ClearBubble_Screen2::eff)
      .field("TransformEff", &ClearBubble_Screen2::TransformEff)
      .field("Parent", &ClearBubble_Screen2::Parent)
      .field("NextItem", &ClearBubble_Screen2::NextItem)
      .field("SoundPlay", &ClearBubble_Screen2::SoundPlay);
  c.method("Next", &ClearBubble_Screen2::Next);
}

void ClearBubble_Screen2::complete() {
  finishRinse(true);
  // A direct call, not invoke: nothing here waits for the shower to finish sliding.
  Next();
}

void ClearBubble_Screen2::Next() {
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
