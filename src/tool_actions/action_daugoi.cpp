/*
 * Reveals a list of patches one call at a time, with index as the place of the next one, then
 * hands over to the next tool and removes its own object.
 */
#include "tool_actions/action_daugoi.h"

#include "cleaning/care_step.h"
#include "engine/scene/engine.h"
#include "tool_actions/action_sound.h"

namespace pimble {

void ActionDaugoi::describe(ClassBuilder<ActionDaugoi>& c) {
  c.field("Soaps", &ActionDaugoi::Soaps)
      .field("audioeff", &ActionDaugoi::audioeff)
      .field("Voisen", &ActionDaugoi::Voisen)
      .field("Chaidaugoi", &ActionDaugoi::Chaidaugoi)
      .field("PosInit", &ActionDaugoi::PosInit);
  c.method("ShowSoap", &ActionDaugoi::ShowSoap).method("Next", &ActionDaugoi::Next);
}

void ActionDaugoi::ShowSoap() {
  // With three patches, a fourth call ends here, without sound.
  if (index >= static_cast<int>(Soaps.size())) return;
  // An empty entry still plays the sound and uses up its turn.
  if (const Handle<Object>& patch = Soaps[index]) patch->setActive(true);
  playActionSoundOnce(*this, audioeff);
  ++index;
}

void ActionDaugoi::Next() {
  if (Chaidaugoi && PosInit) Chaidaugoi->setPosition(PosInit->position());
  care::returnHiddenTool(Chaidaugoi);
  if (Voisen) Voisen->setActive(true);
  engine().destroy(&object());
}

}  // namespace pimble
