#pragma once
// A food item: it flies to the mouth in 0.7 s, then shrinks to 0.3 of its size in 2 s while the
// mouth chews to the eating sound, and leaves crumbs at the mouth: one "Vunthucan" mark at a time,
// so a meal eaten while crumbs are still there adds none (and leaves no hidden copy behind).
#include "feeding/meal_item.h"
#include "engine/scene/registry.h"

namespace pimble {

class Hoaqua : public MealItem {
 public:
  static void describe(ClassBuilder<Hoaqua>& c);
  static constexpr float kFlightSeconds = 0.7f;
  static constexpr float kEatingSeconds = 2;
  static constexpr Vec3 kEatenScale{0.3f, 0.3f, 1};

  Handle<Object> TargetMouth;
  Handle<Object> Particle;
  Handle<Object> Vunthucan;

  void start() override;

 private:
  void Eatting();
  void FinishEat();
  void leaveCrumbs(Vec3 mouth);

  Vec3 mouth() const;
};

}  // namespace pimble
