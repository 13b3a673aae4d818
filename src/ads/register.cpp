/*
 * Ties ten component classes to text names in the registry it is given, each name spelled exactly
 * like its class.
 */
#include "ads/app_in_app_ads.h"
#include "ads/app_in_app_ads_zone_b.h"
#include "ads/dialog_quit.h"
#include "ads/full_screen.h"
#include "ads/load_ads_in_app.h"
#include "ads/load_ads_in_app_zone_b.h"
#include "ads/load_xml_image.h"
#include "ads/my_ads_manager.h"
#include "ads/test_connect.h"
#include "ads/xml_image.h"
#include "game/subsystems.h"
#include "engine/scene/registry.h"

namespace pimble {

void registerAdsComponents(Registry& registry) {
  registry.add<MyAdsManager>("MyAdsManager");
  registry.add<TestConnect>("TestConnect");
  registry.add<LoadAdsInApp>("LoadAdsInApp");
  // The underscore is part of this name, while AppInAppAdsZoneB has none; a string that drifts
  // from it would register a different name.
  registry.add<LoadAdsInApp_ZoneB>("LoadAdsInApp_ZoneB");
  registry.add<LoadXmlImage>("LoadXmlImage");
  registry.add<XmlImage>("XmlImage");
  registry.add<AppInAppAds>("AppInAppAds");
  registry.add<AppInAppAdsZoneB>("AppInAppAdsZoneB");
  registry.add<FullScreen>("FullScreen");
  registry.add<DialogQuit>("DialogQuit");
}

}  // namespace pimble
