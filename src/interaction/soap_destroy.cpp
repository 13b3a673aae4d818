#include "interaction/soap_destroy.h"

#include "engine/scene/engine.h"

namespace pimble {

namespace {
constexpr float kShrinkPerRinse = -0.01f;
constexpr float kGoneAtScale = 0.6f;
}  // namespace

void SoapDestroy::describe(ClassBuilder<SoapDestroy>& c) { c.field("IsDestroy", &SoapDestroy::IsDestroy); }

void SoapDestroy::update() {
  if (engine().paused() || !IsDestroy) return;
  IsDestroy = false;
  const Vec3 s = object().localScale();
  // Single precision on purpose: from scale 1 the bubble is still just above 0.6 after 40 rinses.
  const Vec3 shrunk{s.x + kShrinkPerRinse, s.y + kShrinkPerRinse, 1};
  object().setLocalScale(shrunk);
  if (shrunk.x <= kGoneAtScale) engine().destroy(&object());
}

}  // namespace pimble
