/*
 * Runs a timed chain: the press starts the rise, TweenDown brings the tool back to the position
 * stored at start, and Active hands over the turn. Each delayed call waits exactly as long as the
 * tween before it.
 */
#include "interaction/press_hop_kem.h"

#include "interaction/active_to_play.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/animation/tween.h"

namespace pimble {

namespace {
constexpr float kHopUpSeconds = 0.6f;
constexpr float kHopDownSeconds = 0.5f;
constexpr Vec3 kHopHeight{0, 0.3f, 0};
}  // namespace

void PressHopKem::describe(ClassBuilder<PressHopKem>& c) {
  // posDf sits between imgShow and Help in the declaration but is private: not in the data.
  c.field("OJNext", &PressHopKem::OJNext).field("imgShow", &PressHopKem::imgShow).field("Help", &PressHopKem::Help);
  c.method("TweenDown", &PressHopKem::TweenDown).method("Active", &PressHopKem::Active);
}

void PressHopKem::start() {
  // World position, taken once: a tool moved later still lands here.
  if (OJNext) posDf = OJNext->object().position();
}

void PressHopKem::onPointerDown() {
  if (engine().paused()) return;
  if (Help) Help->setActive(false);
  if (auto* collider = object().getComponent<Collider2D>()) collider->setEnabled(false);  // one press only
  if (imgShow) imgShow->setActive(true);
  if (!OJNext) return;
  Object& next = OJNext->object();
  // The rise is relative to the present position: from y 1.0 it peaks at 1.3 after 0.6 s, and
  // Active follows at 1.1 s.
  engine().tweens().move(next, next.position() + kHopHeight, kHopUpSeconds, Ease::OutQuad, {}, this);
  invoke("TweenDown", kHopUpSeconds);
}

void PressHopKem::TweenDown() {
  if (!OJNext) return;
  engine().tweens().move(OJNext->object(), posDf, kHopDownSeconds, Ease::OutQuad, {}, this);
  invoke("Active", kHopDownSeconds);
}

void PressHopKem::Active() {
  if (OJNext) OJNext->Active();
}

}  // namespace pimble
