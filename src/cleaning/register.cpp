#include "cleaning/chuabenh.h"
#include "cleaning/clear_tocroi.h"
#include "cleaning/clear_water.h"
#include "cleaning/khanmat.h"
#include "cleaning/lammomun.h"
#include "cleaning/nanmun.h"
#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerCleaningComponents(Registry& registry) {
  registry.add<ClearWater>("ClearWater");
  registry.add<Khanmat>("Khanmat");
  registry.add<ClearTocroi>("ClearTocroi");
  registry.add<Nanmun>("Nanmun");
  registry.add<Chuabenh>("Chuabenh");
  registry.add<Lammomun>("Lammomun");
}

}  // namespace pimble
