#pragma once
// Ointment rubbed in with a finger; no tool is dragged. Each frame the pointer's world point is
// taken while the ointment's own collider is on: the first point over the ointment arms a rub,
// and the next point over it that differs counts the rub and disarms it. A finger moving steadily
// therefore counts every second frame, a still one never, and one that leaves and comes back
// counts in its first frame back. Each counted rub hides the hint and first spreads the ointment
// (scale x and y +0.01 up to 1), then soaks it in (alpha -0.01 down to 0.3); the rub after that
// cheers, shows the end effect, offers the next tool and removes the hint and the ointment.
// A release anywhere shows the hint again while the ointment is still visible.
#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class SpriteRenderer;

class DrapThuoc : public Component {
 public:
  static void describe(ClassBuilder<DrapThuoc>& c);
  static constexpr float kSpreadStep = 0.01f;
  static constexpr float kSoakStep = 0.01f;
  static constexpr float kSoakedAt = 0.3f;

  Handle<Object> Help;
  Handle<Object> particles;
  Handle<ActiveToPlay> NextControl;

  void CheckDragThuocxoa();

  void awake() override;
  void update() override;

 private:
  void rub();
  void finish();

  Handle<SpriteRenderer> render;
  Vec3 touch1;  // the zero vector: no point recorded
  Vec3 touch2;
};

}  // namespace pimble
