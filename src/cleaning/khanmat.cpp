/*
 * Supplies the towel's own part of a wiping step: which marks count, what a contact does to them
 * and what follows the last one. Contact raises Check and completion lowers it. The sound, the
 * effect and the slide home come before the hand-over, which goes either to the finish screen or
 * to the next tool.
 */
#include "cleaning/khanmat.h"

#include "audio/sound_effect.h"
#include "interaction/active_to_play.h"
#include "interaction/finish_screen.h"
#include "interaction/get_local_pos_to_use_drap.h"
#include "engine/scene/engine.h"

namespace pimble {

void Khanmat::describe(ClassBuilder<Khanmat>& c) {
  c.field("NameClean", &Khanmat::NameClean)
      .field("effDone", &Khanmat::effDone)
      .field("TransformEff", &Khanmat::TransformEff)
      .field("IsFinishItem", &Khanmat::IsFinishItem)
      .field("Finish", &Khanmat::Finish)
      .field("NextItem", &Khanmat::NextItem)
      .field("SoundPlay", &Khanmat::SoundPlay)
      .field("audioClean", &Khanmat::audioClean);
  c.method("ActiveKhanmat", &Khanmat::ActiveKhanmat).method("PlayAudio", &Khanmat::PlayAudio);
}

void Khanmat::ActiveKhanmat() { offerWhereItStands(object()); }

void Khanmat::PlayAudio() { care::playCleanSound(*this, audioClean); }

void Khanmat::contactStep(Object& mark) {
  Check = true;
  PlayAudio();
  if (care::fadeMark(mark, kFade)) care::removeMark(mark);
}

void Khanmat::complete() {
  // The scene's last towel leaves the sound to the scene-finished fanfare.
  if (!IsFinishItem) care::playFinishingSound(SoundPlay.get());
  Check = false;
  care::spawnEffectAt(engine(), effDone, TransformEff);
  care::stopAndSlideBack(object(), true);
  // The finish flag wins over NextItem: a last towel never offers another tool, even when one is
  // set.
  if (IsFinishItem) {
    if (Finish) Finish->Finish();
  } else if (NextItem) {
    // NextItem is a plain object, so one without an ActiveToPlay is silently left alone.
    if (auto* next = NextItem->getComponent<ActiveToPlay>()) next->Active();
  }
}

}  // namespace pimble
