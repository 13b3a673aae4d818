/*
 * A contact with FaceTarget stops the jar and puts its Animator in state 1; from there the methods
 * registered in describe carry the step, called by name from the animation. The jar's own
 * components are looked up once in awake, and each handle is tested before use.
 */
#include "tool_actions/drap_hop_kem.h"

#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "interaction/sound_guard.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {

void DrapHopKem::describe(ClassBuilder<DrapHopKem>& c) {
  c.field("FaceTarget", &DrapHopKem::FaceTarget)
      .field("PosFixToRunAnimation", &DrapHopKem::PosFixToRunAnimation)
      .field("Bubble", &DrapHopKem::Bubble)
      .field("NextItem", &DrapHopKem::NextItem)
      .field("Particles", &DrapHopKem::Particles)
      .field("audioeff", &DrapHopKem::audioeff);
  // The animation reaches these methods through the strings, so a changed string needs the same
  // change in the data that calls it.
  c.method("Show1", &DrapHopKem::Show1)
      .method("Show2", &DrapHopKem::Show2)
      .method("Show3", &DrapHopKem::Show3)
      .method("Show4", &DrapHopKem::Show4)
      .method("CreatEffDoneAction", &DrapHopKem::CreatEffDoneAction)
      .method("FinishAnimation", &DrapHopKem::FinishAnimation)
      .method("PlayAudioEff", &DrapHopKem::PlayAudioEff);
}

void DrapHopKem::awake() {
  myDrap = object().getComponent<DrapItem>();
  animator = object().getComponent<Animator>();
  myColl = object().getComponent<Collider2D>();
}

void DrapHopKem::onTriggerEnter2D(Collider2D& other) {
  if (&other != FaceTarget.get()) return;
  // With the collider off, a further contact cannot start the animation again.
  if (myColl) myColl->setEnabled(false);
  if (myDrap) myDrap->StopMove();
  // The drag is ended before the jar is placed, so that it cannot pull the jar off this point.
  object().setPosition(PosFixToRunAnimation);
  if (animator) animator->SetState(1);
}

void DrapHopKem::showDab(size_t index) {
  // Show1 to Show4 pass 0 to 3. With three entries in Bubble, Show4's index 3 is not below the
  // size, so it gives neither dab nor sound.
  if (index >= Bubble.size() || !Bubble[index]) return;
  Bubble[index]->setActive(true);
  PlayAudioEff();
}

void DrapHopKem::PlayAudioEff() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audioeff, {.loop = false, .volume = 1});
}

void DrapHopKem::CreatEffDoneAction() {
  care::playSceneFinishingSound(engine());
  if (FaceTarget) care::spawnEffect(engine(), Particles, FaceTarget->object().position());
}

void DrapHopKem::FinishAnimation() {
  if (myDrap) {
    myDrap->BackupLayer();
    // Done, the jar goes back to its place like every finished tool, untouchable, rather than
    // hanging over the scene where its animation left it.
    myDrap->SetPosDefault_MoveEff(false);
  }
  // Kept outside the myDrap test, so the next tool is activated even when the jar has no DrapItem.
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
