/*
 * MoveToTarget starts a tween whose end runs MoveDone, and MoveDone swaps the bottle for the
 * Target object. MoveBack is the second half: it starts the slide away and the delayed ShowVoisen.
 */
#include "tool_actions/suaruamat.h"

#include "interaction/tween_manager.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/animation/tween.h"

namespace pimble {

void Suaruamat::describe(ClassBuilder<Suaruamat>& c) {
  c.field("Target", &Suaruamat::Target)
      .field("myHelp", &Suaruamat::myHelp)
      .field("Shadow", &Suaruamat::Shadow)
      .field("Voisen", &Suaruamat::Voisen);
  c.method("MoveToTarget", &Suaruamat::MoveToTarget)
      .method("MoveBack", &Suaruamat::MoveBack)
      .method("ShowVoisen", &Suaruamat::ShowVoisen);
}

void Suaruamat::MoveToTarget() {
  // The collider stays off after the wash, so the bottle is sent once.
  if (auto* own = object().getComponent<Collider2D>()) own->setEnabled(false);
  if (myHelp) myHelp->setActive(false);
  if (Shadow) Shadow->setActive(false);
  // With no Target there is nowhere to go, so the bottle stays in place with its collider already
  // off.
  if (!Target) return;
  engine().tweens().move(object(), Target->position(), kMoveSeconds, Ease::OutQuad, [this] { MoveDone(); }, this);
}

void Suaruamat::MoveDone() {
  // Both changes fall in one call, so no frame shows neither the action nor the bottle.
  if (Target) Target->setActive(true);
  object().setActive(false);
}

void Suaruamat::MoveBack() {
  if (auto* slide = object().getComponent<TweenManager>()) slide->MoveToNewPosition(false);
  // The delay counts from this call, not from the end of the slide.
  invoke("ShowVoisen", kShowerAfter);
}

void Suaruamat::ShowVoisen() {
  if (Voisen) Voisen->setActive(true);
}

}  // namespace pimble
