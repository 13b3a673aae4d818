#include "ads/my_ads_manager.h"
#include "game/subsystems.h"
#include "platform/registry.h"

namespace pimble {

void registerAdsComponents(Registry& registry) { registry.add<MyAdsManager>("MyAdsManager"); }

}  // namespace pimble
