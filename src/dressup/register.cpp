/*
 * Registers the dress-up component classes under text names passed separately from the types, so
 * renaming a class in C++ leaves its registered name as it was until the string is edited too.
 */
#include "dressup/change_model_with_index.h"
#include "dressup/control_show4.h"
#include "dressup/control_show5.h"
#include "dressup/creat_ao_template.h"
#include "dressup/item_manager.h"
#include "dressup/quanao.h"
#include "game/subsystems.h"
#include "engine/scene/registry.h"

namespace pimble {

void registerDressupComponents(Registry& registry) {
  registry.add<ItemManager>("ItemManager");
  registry.add<ChangeModelWithIndex>("ChangeModelWithIndex");
  registry.add<ControlShow4>("ControlShow4");
  registry.add<ControlShow5>("ControlShow5");
  registry.add<CreatAoTemplate>("CreatAoTemplate");
  registry.add<Quanao>("Quanao");
}

}  // namespace pimble
