/*
 * Runs one timed care step: start sets two deferred calls and the looping sound, and Finish undoes
 * the sound, hands over to the next tool and removes the object. The step needs no input once
 * started.
 */
#include "tool_actions/action_danhrang.h"

#include "audio/sound_effect.h"
#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "engine/scene/engine.h"
#include "tool_actions/action_sound.h"

namespace pimble {

void ActionDanhrang::describe(ClassBuilder<ActionDanhrang>& c) {
  c.field("effBot", &ActionDanhrang::effBot)
      .field("audioeff", &ActionDanhrang::audioeff)
      .field("Banchai", &ActionDanhrang::Banchai)
      .field("Coc", &ActionDanhrang::Coc)
      .field("eff", &ActionDanhrang::eff)
      .field("EffPos", &ActionDanhrang::EffPos)
      .field("SoundPlay", &ActionDanhrang::SoundPlay);
  c.method("ShowBot", &ActionDanhrang::ShowBot).method("Finish", &ActionDanhrang::Finish);
}

void ActionDanhrang::start() {
  // Both delays count from start, so the foam shows for 3 s before Finish runs.
  invoke("ShowBot", 2);
  startActionSound(*this, audioeff);
  invoke("Finish", 5);
}

void ActionDanhrang::ShowBot() {
  if (effBot) effBot->setActive(true);
}

void ActionDanhrang::Finish() {
  stopActionSound(*this);
  care::spawnEffectAt(engine(), eff, EffPos);
  care::playFinishingSound(SoundPlay.get());
  care::returnHiddenTool(Banchai);
  if (Coc) Coc->Active();
  // Comes last because the steps above still use this object's sound player and handles.
  engine().destroy(&object());
}

}  // namespace pimble
