/*
 * Adds the feeding components to the registry, each under its class name; MealItem is left out, as
 * it serves as the base of Hoaqua and DrinkWater.
 */
#include "feeding/control_eat.h"
#include "feeding/creat_hoaqua.h"
#include "feeding/drink_water.h"
#include "feeding/hoaqua.h"
#include "feeding/meal_hints.h"
#include "game/subsystems.h"
#include "engine/scene/registry.h"

namespace pimble {

void registerFeedingComponents(Registry& registry) {
  registry.add<ControlEat>("ControlEat");
  registry.add<CreatHoaqua>("CreatHoaqua");
  registry.add<Hoaqua>("Hoaqua");
  registry.add<DrinkWater>("DrinkWater");
  registry.add<MealHints>("MealHints");
}

}  // namespace pimble
