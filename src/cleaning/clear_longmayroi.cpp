/*
 * Removes hairs one at a time and then hands the scene on. contactStep takes a hair and raises
 * Creat, which blocks further hairs until the delayed ActiveCreat lowers it. complete parks the
 * tool and schedules NextGroup, which either enables the next tool or switches groups.
 */
#include "cleaning/clear_longmayroi.h"

#include "audio/sound_effect.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"

namespace pimble {

void ClearLongmayroi::describe(ClassBuilder<ClearLongmayroi>& c) {
  c.field("nameClear", &ClearLongmayroi::nameClear)
      .field("NextItem", &ClearLongmayroi::NextItem)
      .field("eff", &ClearLongmayroi::eff)
      .field("TransformEff", &ClearLongmayroi::TransformEff)
      .field("drap", &ClearLongmayroi::drap)
      .field("effLongmayroi", &ClearLongmayroi::effLongmayroi)
      .field("SoundPlay", &ClearLongmayroi::SoundPlay)
      .field("FinishGR", &ClearLongmayroi::FinishGR)
      .field("CurrentGR", &ClearLongmayroi::CurrentGR)
      .field("NextGR", &ClearLongmayroi::NextGR);
  c.method("NextGroup", &ClearLongmayroi::NextGroup).method("ActiveCreat", &ClearLongmayroi::ActiveCreat);
}

void ClearLongmayroi::contactStep(Object& hair) {
  // A tool resting on three hairs takes the first at once, the second no sooner than 0.4 s later
  // and the third no sooner than 0.8 s.
  if (Creat) return;
  Check = true;
  Creat = true;
  invoke("ActiveCreat", kRestSeconds);
  care::spawnEffect(engine(), effLongmayroi, object().position());
  care::removeMark(hair);
}

void ClearLongmayroi::ActiveCreat() { Creat = false; }

void ClearLongmayroi::complete() {
  care::playFinishingSound(SoundPlay.get());
  Check = false;
  care::spawnEffectAt(engine(), eff, TransformEff);
  care::parkTool(drap.get());
  invoke("NextGroup", 1.1f);
}

void ClearLongmayroi::NextGroup() {
  if (!FinishGR) {
    if (NextItem) NextItem->Active();
    return;
  }
  care::switchGroups(CurrentGR, NextGR);
}

}  // namespace pimble
