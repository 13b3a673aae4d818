/*
 * Turns pointer movement over the ointment into counted rubs, and each rub into one small change
 * of scale or alpha. The frame update samples the pointer, two recorded points make a rub, and the
 * rub picks its stage from the current scale and alpha. No separate stage counter exists, so
 * changing either value elsewhere changes the progress.
 */
#include "cleaning/drap_thuoc.h"

#include "cleaning/care_step.h"
#include "interaction/active_to_play.h"
#include "interaction/pointer_world.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble {

namespace {
// Points closer than 0.00001 world units are the same point.
bool samePoint(Vec3 a, Vec3 b) {
  // Compares the squared distance with the squared limit, 0.00001 * 0.00001 = 1e-10, which saves a
  // square root.
  const Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
bool recorded(Vec3 p) { return !samePoint(p, {}); }
}  // namespace

void DrapThuoc::describe(ClassBuilder<DrapThuoc>& c) {
  // render, touch1 and touch2 sit among these in the declaration but are private: not in the data.
  c.field("Help", &DrapThuoc::Help).field("particles", &DrapThuoc::particles).field("NextControl", &DrapThuoc::NextControl);
  c.method("CheckDragThuocxoa", &DrapThuoc::CheckDragThuocxoa);
}

void DrapThuoc::awake() { render = object().getComponent<SpriteRenderer>(); }

void DrapThuoc::update() { CheckDragThuocxoa(); }

void DrapThuoc::CheckDragThuocxoa() {
  if (engine().paused()) return;
  const auto* collider = object().getComponent<Collider2D>();
  if (collider && collider->enabled()) {
    const Vec3 p = pointerWorldPoint(engine());
    if (collider->overlapPoint(p.xy())) {
      // In the arming frame both points become p, so they are equal and no rub counts. In later
      // frames touch1 stays and touch2 follows the pointer until they differ.
      if (!recorded(touch1)) touch1 = p;
      if (recorded(touch1)) touch2 = p;
      if (recorded(touch1) && recorded(touch2) && !samePoint(touch1, touch2)) rub();
    }
  }
  if (engine().input().pointerWentUp() && render && render->color.a > 0 && Help) Help->setActive(true);
}

void DrapThuoc::rub() {
  if (Help) Help->setActive(false);
  touch1 = {};
  touch2 = {};
  const Vec3 scale = object().localScale();
  // Only x decides when spreading is over; y just grows along with it. From scale 0.5 that takes
  // about 50 rubs, then about 70 more bring alpha from 1 to 0.3.
  if (scale.x < 1) {
    object().setLocalScale({scale.x + kSpreadStep, scale.y + kSpreadStep, scale.z});
    return;
  }
  // Without a renderer there is no soaking stage, and the first rub after spreading finishes the
  // step.
  if (render && render->color.a > kSoakedAt) {
    render->color.a = render->color.a - kSoakStep;
    return;
  }
  finish();
}

void DrapThuoc::finish() {
  care::playSceneFinishingSound(engine());
  if (particles) engine().instantiate(*particles);  // where the template itself stands
  if (NextControl) NextControl->Active();
  if (Help) engine().destroy(Help.get());
  engine().destroy(&object());
}

}  // namespace pimble
