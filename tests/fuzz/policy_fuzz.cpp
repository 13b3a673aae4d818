// The maker's texts as they arrive: the same bytes as the policy text, the end-policy text and
// the zone-B feed, each through the component that reads it in the real start-up scene, then a
// few frames for what they set off (picture requests fail at once: there is no network).
#include <cstdint>
#include <string>

#include "ads/load_ads_in_app_zone_b.h"
#include "fuzz_game.h"
#include "policy/load_remote_policy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pimble;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto engine = fuzz::makeGame();
  engine->loadSceneNow("Start");
  Object* policyHolder = engine->find("LoadAdsApp");
  Object* zoneHolder = engine->find("LoadAdsZoneB");
  if (!policyHolder || !zoneHolder) std::abort();  // the start-up scene changed: fix this target
  auto* policy = policyHolder->getComponent<LoadRemotePolicy>();
  auto* zone = zoneHolder->getComponent<LoadAdsInApp_ZoneB>();
  if (!policy || !zone) std::abort();
  policy->ParseDataServer(text);
  engine->frame(1.f / 30);
  policy->ParseDataServerEnd(text);
  zone->ParseDataServer(text);
  for (int frame = 0; frame < 10; ++frame) engine->frame(1.f / 30);
  return 0;
}
