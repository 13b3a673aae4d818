#pragma once
// A drink: it flies to the mouth in 0.8 s, stays there 3 s while the mouth drinks to the drinking
// sound and the cup runs its own animation (state 1), and then goes. Drinks leave no crumbs.
#include "feeding/meal_item.h"
#include "engine/scene/registry.h"

namespace pimble {

class DrinkWater : public MealItem {
 public:
  static void describe(ClassBuilder<DrinkWater>& c);
  static constexpr float kFlightSeconds = 0.8f;
  static constexpr float kDrinkingSeconds = 3;

  Vec3 TargetMouth;

  void start() override;

 private:
  void Drinking();
  void FinishDrink();
};

}  // namespace pimble
