#include "cleaning/clear_vunbanh.h"

#include "audio/sound_effect.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

namespace {
const std::string kCrumbs = "Vunthucan";
}

void ClearVunbanh::describe(ClassBuilder<ClearVunbanh>& c) {
  c.field("Firework", &ClearVunbanh::Firework)
      .field("SoundPlay", &ClearVunbanh::SoundPlay)
      .field("audioClean", &ClearVunbanh::audioClean);
  c.method("PlayAudioClean", &ClearVunbanh::PlayAudioClean);
}

void ClearVunbanh::PlayAudioClean() { care::playCleanSound(*this, audioClean); }

void ClearVunbanh::onTriggerStay2D(Collider2D& other) {
  Object& crumb = other.object();
  // A crumb already wiped in this frame stays in the scene until the frame ends: wiped once.
  if (!care::isMark(crumb, kCrumbs) || crumb.destroyPending()) return;
  PlayAudioClean();
  if (!care::fadeMark(crumb, kFade)) return;
  care::spawnEffect(engine(), Firework, crumb.position());
  care::removeMark(crumb);
  care::playFinishingSound(SoundPlay.get());
  // The napkin leaves the finger and glides home once, untouchable on its way so that a tap on
  // a food under its path reaches the food, and is ready again when it is home.
  if (auto* napkin = object().getComponent<DrapItem>()) {
    napkin->StopMove();
    napkin->SetPosDefault_MoveEff(true);
  }
}

}  // namespace pimble
