#include "game/subsystems.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "interaction/get_local_pos_to_use_drap.h"
#include "platform/registry.h"

namespace pimble {

void registerInteractionComponents(Registry& registry) {
  registry.add<DrapItem>("DrapItem");
  registry.add<GetLocalPosToUseDrap>("GetLocalPosToUseDrap");
  registry.add<ActiveToPlay>("ActiveToPlay");
}

}  // namespace pimble
