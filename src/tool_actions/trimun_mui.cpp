/*
 * A contact whose object has the target's name starts a timed chain: the tool is pinned, CreatEff
 * runs 3 s later and Next 1 s after that, so the groups switch 4 s after the touch. Both steps are
 * invoked by the names registered in describe.
 */
#include "tool_actions/trimun_mui.h"

#include "audio/sound_effect.h"
#include "cleaning/care_step.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void Trimun_mui::describe(ClassBuilder<Trimun_mui>& c) {
  c.field("Target", &Trimun_mui::Target)
      .field("SoundPlay", &Trimun_mui::SoundPlay)
      .field("EffDone", &Trimun_mui::EffDone)
      .field("Mun", &Trimun_mui::Mun)
      .field("Voisen1", &Trimun_mui::Voisen1)
      .field("Voisen2", &Trimun_mui::Voisen2)
      .field("Khanmat", &Trimun_mui::Khanmat)
      .field("CurGr", &Trimun_mui::CurGr)
      .field("NextGr", &Trimun_mui::NextGr);
  c.method("CreatEff", &Trimun_mui::CreatEff).method("Next", &Trimun_mui::Next);
}

void Trimun_mui::onTriggerEnter2D(Collider2D& other) {
  // Matched by name: anything called as the target will do.
  if (!Target || other.object().name() != Target->name()) return;
  // The drag ends before the tool is placed, so that it cannot pull the tool off the target.
  if (auto* tool = object().getComponent<DrapItem>()) tool->StopMove();
  object().setPosition(Target->position());
  invoke("CreatEff", 3);
}

void Trimun_mui::CreatEff() {
  // Each handle is tested on its own, so a group without one of these objects still loses the
  // others.
  for (const Handle<Object>& gone : {Voisen1, Voisen2, Khanmat})
    if (gone) engine().destroy(gone.get());
  if (Target) care::spawnEffect(engine(), EffDone, Target->position());
  if (Mun) engine().destroy(Mun.get());
  care::playFinishingSound(SoundPlay.get());
  if (auto* tool = object().getComponent<DrapItem>()) tool->SetPosDefault_MoveEff(false);
  invoke("Next", 1);
}

void Trimun_mui::Next() { care::switchGroups(CurGr, NextGr); }

}  // namespace pimble
