/*
 * Squeezes pimples away one by one, with a sound for each and a closing sequence after the last.
 * Completion parks the tool at once, while the next one waits for the timer that calls NextGr.
 */
#include "cleaning/nanmun.h"

#include "audio/sound_effect.h"
#include "interaction/active_to_play.h"
#include "engine/scene/engine.h"

namespace pimble {

void Nanmun::describe(ClassBuilder<Nanmun>& c) {
  c.field("Parent", &Nanmun::Parent)
      .field("eff", &Nanmun::eff)
      .field("PosEff", &Nanmun::PosEff)
      .field("SoundPlay", &Nanmun::SoundPlay)
      .field("nextItem", &Nanmun::nextItem);
  c.method("NextGr", &Nanmun::NextGr);
}

const std::string& Nanmun::markName() const {
  // The function returns a reference, so the string must outlive the call; a local one would
  // dangle.
  static const std::string kPimple = "Mun";
  return kPimple;
}

void Nanmun::contactStep(Object& mark) {
  if (care::fadeMark(mark, kFade)) {
    care::removeMark(mark);
    care::playFinishingSound(SoundPlay.get());
  }
  Check = true;
}

void Nanmun::complete() {
  care::playFinishingSound(SoundPlay.get());
  care::spawnEffectAt(engine(), eff, PosEff);
  care::parkTool(care::toolOf(Parent));
  Check = false;
  // The text must match the name registered in describe.
  invoke("NextGr", 1);
}

void Nanmun::NextGr() {
  if (nextItem) nextItem->Active();
}

}  // namespace pimble
