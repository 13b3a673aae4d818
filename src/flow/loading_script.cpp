/*
 * Runs the loading screen in three stages: start settles the settings, one of three flows starts
 * the counting or skips it, and Next opens the stored care scene. The flows share loadTime and
 * timeSpend, so start must finish reading and capping the policy before it picks one. The counting
 * methods are reached by name through invokeRepeating, and they call cancelInvoke before they ask
 * for the scene change.
 */
#include "flow/loading_script.h"

#include <sstream>

#include "ads/my_ads_manager.h"
#include "flow/care_scenes.h"
#include "engine/animation/animation.h"
#include "engine/scene/engine.h"
#include "policy/load_remote_policy.h"

namespace pimble {

void LoadingScript::describe(ClassBuilder<LoadingScript>& c) {
  // invoke and invokeRepeating below use these same strings, so a name changed here must be
  // changed there too.
  c.method("Next", &LoadingScript::Next)
      .method("startCaseone", &LoadingScript::startCaseone)
      .method("loadingCase", &LoadingScript::loadingCase)
      .method("doLoadingCount", &LoadingScript::doLoadingCount);
  c.loads(careSceneNames());
}

namespace {

Animator* loadingAnimation(Engine& engine) {
  Object* front = engine.find("LoadingFront");
  return front ? front->getComponent<Animator>() : nullptr;
}

void hideCanvas(Engine& engine, Handle<Object>* remember = nullptr) {
  Object* canvas = engine.find("Canvas");
  // Stored before the canvas is hidden, so startCaseone can show that same object again; a missing
  // canvas leaves the handle empty.
  if (remember) *remember = canvas;
  if (canvas) canvas->setActive(false);
}

}  // namespace

void LoadingScript::start() {
  MyAdsManager::HideBanner(engine());
  Object* policyObject = engine().find("LoadAdsApp");
  if (auto* policy = policyObject ? policyObject->getComponent<LoadRemotePolicy>() : nullptr) {
    loadTime = policy->loadTime;
    showTime = policy->showTime;
    caseToUse = policy->caseToUse;
  }
  if (loadTime > kLongestLoadSeconds) {
    engine().log("loading screen: " + std::to_string(loadTime) + " s cut to " + std::to_string(kLongestLoadSeconds) +
                 " s");
    loadTime = kLongestLoadSeconds;
  }
  // Held still until startAnimation has set its speed; flow three never calls that, so there it
  // stays off.
  if (Animator* animation = loadingAnimation(engine())) animation->setEnabled(false);
  switch (caseToUse) {
    case 1:
      // Flow one makes its first count a second after the animation starts, so from 0 a loadTime
      // of 5 is reached after five seconds. Flow two also counts once right at the start, which
      // turns its -1 into 0 and gives the same five seconds.
      timeSpend = 0;
      flowOne();
      break;
    case 3:
      timeSpend = -1;
      flowThree();
      break;
    default:  // 2, and any flow the policy does not know: a screen that always leaves
      timeSpend = -1;
      flowTwo();
      break;
  }
}

float LoadingScript::animationSpeed() const { return loadTime > 0 ? 2.0f / static_cast<float>(loadTime) : 1.0f; }

void LoadingScript::startAnimation() {
  if (Animator* animation = loadingAnimation(engine())) {
    animation->speed = animationSpeed();
    animation->setEnabled(true);
  }
}

bool LoadingScript::adLoaded() const { return MyAdsManager::InterstitialLoaded(engine()); }

void LoadingScript::showAd() {
  // The number is tested before the ad is shown: a reading of 3 still allows one, 4 does not.
  if (MyAdsManager::GetNumAdsShow(engine()) <= 3) MyAdsManager::ShowInterStitial(engine());
}

void LoadingScript::Next() { openStoredCareScene(engine()); }

void LoadingScript::flowOne() {
  hideCanvas(engine(), &canvasPause);
  const bool loaded = adLoaded();
  engine().log(std::string("MyAdsManager.interstitial.IsLoaded()  ") + (loaded ? "true" : "false"));
  if (loaded) {
    invoke("startCaseone", 0.5f);
    showAd();
  } else {
    startCaseone();
  }
}

void LoadingScript::startCaseone() {
  if (canvasPause) canvasPause->setActive(true);
  std::ostringstream line;
  line << "animationShow " << animationSpeed();
  engine().log(line.str());
  startAnimation();
  invokeRepeating("loadingCase", 1, 1);
}

void LoadingScript::loadingCase() {
  ++timeSpend;
  engine().log("timer " + std::to_string(timeSpend));
  if (timeSpend >= loadTime) {
    cancelInvoke();
    Next();
  }
}

void LoadingScript::flowTwo() {
  startAnimation();
  doLoadingCount();
  if (loadTime != 0) {
    invokeRepeating("doLoadingCount", 1, 1);
    return;
  }
  if (adLoaded()) {
    cancelInvoke();
    showAd();
  } else {
    Next();
  }
}

void LoadingScript::doLoadingCount() {
  ++timeSpend;
  if (timeSpend >= loadTime) {
    engine().log("Done Loading");
    cancelInvoke();
    Next();
  }
  if (timeSpend >= showTime && MyAdsManager::GetNumAdsShow(engine()) <= 3 && adLoaded()) {
    cancelInvoke();
    Next();
    showAd();
  }
}

void LoadingScript::flowThree() {
  hideCanvas(engine());
  if (adLoaded()) showAd();
  Next();
}

}  // namespace pimble
