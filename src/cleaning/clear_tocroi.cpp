/*
 * Fades tangles under the tool and passes the turn on when they are gone. Each contact step asks
 * for the sound and fades, while Creat only limits how often the untangling effect is spawned.
 * complete parks the tool with the cheer and schedules Next, which enables NextItem if one is set.
 */
#include "cleaning/clear_tocroi.h"

#include "audio/sound_effect.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"

namespace pimble {

void ClearTocroi::describe(ClassBuilder<ClearTocroi>& c) {
  c.field("NameTarget", &ClearTocroi::NameTarget)
      .field("eff", &ClearTocroi::eff)
      .field("effTocroi", &ClearTocroi::effTocroi)
      .field("Parent", &ClearTocroi::Parent)
      .field("audioClear", &ClearTocroi::audioClear)
      .field("SoundPlay", &ClearTocroi::SoundPlay)
      .field("NextItem", &ClearTocroi::NextItem);
  c.method("PlayAudioClear", &ClearTocroi::PlayAudioClear)
      .method("Next", &ClearTocroi::Next)
      .method("ActiveCreat", &ClearTocroi::ActiveCreat);
}

void ClearTocroi::PlayAudioClear() { care::playCleanSound(*this, audioClear); }

void ClearTocroi::contactStep(Object& mark) {
  if (!Creat) {
    Creat = true;
    invoke("ActiveCreat", 1);
    care::spawnEffect(engine(), effTocroi, object().position());
  }
  Check = true;
  PlayAudioClear();
  // From alpha 1 to 0.4 at 0.015 a step takes about 40 contact steps.
  if (care::fadeMark(mark, kFade)) care::removeMark(mark);
}

void ClearTocroi::ActiveCreat() { Creat = false; }

void ClearTocroi::complete() {
  Check = false;
  care::spawnEffect(engine(), eff, object().position());
  // Parent is a plain object handle here, so its DrapItem is looked up; without one the cheer and
  // Next still follow.
  DrapItem* tool = care::toolOf(Parent);
  if (tool) tool->StopMove();
  care::playFinishingSound(SoundPlay.get());
  if (tool) tool->SetPosDefault_MoveEff(false);
  invoke("Next", 1);
}

void ClearTocroi::Next() {
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
