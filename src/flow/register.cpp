/*
 * Gives the registry the flow component classes, each under a string equal to its class name.
 */
#include "flow/button_control.h"
#include "flow/check_active.h"
#include "flow/check_unlock.h"
#include "flow/get_type_character.h"
#include "flow/intro.h"
#include "flow/level_lock.h"
#include "flow/loading.h"
#include "flow/loading_script.h"
#include "flow/parents_corner.h"
#include "flow/select_char.h"
#include "game/subsystems.h"
#include "engine/scene/registry.h"

namespace pimble {

void registerFlowComponents(Registry& registry) {
  // The string is independent of the C++ name: a renamed class is still registered under its old
  // name as long as the string stays.
  registry.add<ButtonControl>("ButtonControl");
  registry.add<SelectChar>("SelectChar");
  registry.add<getTypeCharacter>("getTypeCharacter");
  registry.add<intro>("intro");
  registry.add<CheckUnlock>("CheckUnlock");
  registry.add<CheckActive>("CheckActive");
  registry.add<LevelLock>("LevelLock");
  registry.add<Loading>("Loading");
  registry.add<LoadingScript>("LoadingScript");
  registry.add<ParentsCorner>("ParentsCorner");
}

}  // namespace pimble
