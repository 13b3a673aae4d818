/*
 * Runs one timed care step with a single deferred call: start begins the looping sound, and Next
 * ends it, clears the foam, returns the cup and makes the following tool usable.
 */
#include "tool_actions/action_sucmieng.h"

#include "audio/sound_effect.h"
#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "engine/scene/engine.h"
#include "tool_actions/action_sound.h"

namespace pimble {

void ActionSucmieng::describe(ClassBuilder<ActionSucmieng>& c) {
  c.field("effBot", &ActionSucmieng::effBot)
      .field("audioeff", &ActionSucmieng::audioeff)
      .field("Coc", &ActionSucmieng::Coc)
      .field("NextItem", &ActionSucmieng::NextItem)
      .field("eff", &ActionSucmieng::eff)
      .field("EffPos", &ActionSucmieng::EffPos)
      .field("SoundPlay", &ActionSucmieng::SoundPlay);
  c.method("Next", &ActionSucmieng::Next);
}

void ActionSucmieng::start() {
  startActionSound(*this, audioeff);
  invoke("Next", 3);
}

void ActionSucmieng::Next() {
  // The foam is an object of its own, so removing the action would not take it away.
  if (effBot) engine().destroy(effBot.get());
  stopActionSound(*this);
  care::spawnEffectAt(engine(), eff, EffPos);
  care::playFinishingSound(SoundPlay.get());
  care::returnHiddenTool(Coc);
  // Without a next tool the step still ends normally.
  if (NextItem) NextItem->Active();
  engine().destroy(&object());
}

}  // namespace pimble
