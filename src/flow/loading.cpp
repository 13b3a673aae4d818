/*
 * Hides the banner at start, then waits for ShowInterStitial, which may ask for an ad and
 * schedules Next to open the stored care scene.
 */
#include "flow/loading.h"

#include "ads/my_ads_manager.h"
#include "flow/care_scenes.h"

namespace pimble {

void Loading::describe(ClassBuilder<Loading>& c) {
  c.method("ShowInterStitial", &Loading::ShowInterStitial).method("Next", &Loading::Next);
  c.loads(careSceneNames());
}

void Loading::start() { MyAdsManager::HideBanner(engine()); }

void Loading::ShowInterStitial() {
  if (MyAdsManager::GetNumAdsShow(engine()) <= 3) MyAdsManager::ShowInterStitial(engine());
  // Finds Next by this string; a rename must change both.
  invoke("Next", 0.01f);
}

void Loading::Next() { openStoredCareScene(engine()); }

}  // namespace pimble
