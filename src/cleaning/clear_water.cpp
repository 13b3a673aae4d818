/*
 * Fades drops under the tool and then moves the scene on. contactStep asks for the sound, fades a
 * drop and removes it at the limit; complete cheers, parks the tool and schedules NextGroup, which
 * enables the next tool or swaps groups.
 */
#include "cleaning/clear_water.h"

#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace pimble {

void ClearWater::describe(ClassBuilder<ClearWater>& c) {
  c.field("nameTarget", &ClearWater::nameTarget)
      .field("eff", &ClearWater::eff)
      .field("TransformEff", &ClearWater::TransformEff)
      .field("Parent", &ClearWater::Parent)
      .field("NextItem", &ClearWater::NextItem)
      .field("audioClean", &ClearWater::audioClean)
      .field("FinishGr", &ClearWater::FinishGr)
      .field("CurrentGR", &ClearWater::CurrentGR)
      .field("NextGR", &ClearWater::NextGR);
  c.method("PlayAudioClean", &ClearWater::PlayAudioClean).method("NextGroup", &ClearWater::NextGroup);
}

void ClearWater::PlayAudioClean() { care::playCleanSound(*this, audioClean); }

void ClearWater::contactStep(Object& mark) {
  PlayAudioClean();
  Check = true;
  if (care::fadeMark(mark, kFade)) care::removeMark(mark);
}

void ClearWater::complete() {
  care::playSceneFinishingSound(engine());
  Check = false;
  care::spawnEffectAt(engine(), eff, TransformEff);
  care::parkTool(Parent.get());
  invoke("NextGroup", 1.1f);
}

void ClearWater::NextGroup() {
  if (!FinishGr) {
    // NextItem may have been replaced at run time by CreamWipeStep::handOverToRinse, so the tool
    // enabled here is not necessarily the one set in the scene.
    if (NextItem) NextItem->Active();
    return;
  }
  if (CurrentGR) engine().destroy(CurrentGR.get());
  if (NextGR) NextGR->setActive(true);
}

}  // namespace pimble
