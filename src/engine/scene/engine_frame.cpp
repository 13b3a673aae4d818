// The frame: its phases in order, and what runs the components' own calls.
#include <algorithm>

#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/scheduler.h"
#include "engine/services/ads.h"
#include "engine/storage/preferences.h"

namespace pimble {
namespace {

constexpr int kMaxStepsPerFrame = 50;  // a long stall catches up at most one second of physics

}  // namespace

// While a full-screen ad is in front of the game, the game is paused as a phone pauses an app
// behind an ad: no game time passes, no sound plays, no input reaches it and no component
// runs; only downloads and the ad itself go on. True while covered.
bool Engine::coverByAd() {
  const bool covered = ads_->coversGame();
  if (covered != coveredByAd_) {
    coveredByAd_ = covered;
    for (auto& system : systems_.owned) system->coveredByAd(covered);
  }
  if (!covered) return false;
  time_.deltaTime = 0;
  input_.beginFrame();  // what the finger does goes to the ad
  http_->poll();
  return true;
}

void Engine::frame(float realSeconds) {
  realSeconds = std::max(0.f, realSeconds);
  if (coverByAd()) {
    ads_->update(realSeconds);
    endOfFrame();
    return;
  }
  time_.unscaledDeltaTime = realSeconds;
  time_.deltaTime = realSeconds * time_.timeScale;
  time_.unscaledTime += realSeconds;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  input_.beginFrame();
  for (auto& system : systems_.owned) system->beforeComponents(realSeconds);
  runPendingStarts();

  physicsDebt_ += time_.deltaTime;
  time_.stepsThisFrame = 0;
  // A pause that begins in a contact call holds the steps still owed until the game resumes.
  while (!paused() && physicsDebt_ >= GameTime::kFixedStep - 1e-7) {
    physicsDebt_ -= GameTime::kFixedStep;
    if (time_.stepsThisFrame == kMaxStepsPerFrame) {
      physicsDebt_ = 0;
      break;
    }
    time_.fixedTime += GameTime::kFixedStep;
    ++time_.stepsThisFrame;
    for (auto& system : systems_.owned) system->fixedStep();
  }

  for (auto& system : systems_.owned) system->takePointer();
  runPendingStarts();
  runUpdates();
  // Game-time work stops the moment the time scale becomes 0, even halfway through a frame:
  // what falls due while paused waits for the first frame after the resume.
  scheduler_->update();
  for (auto& system : systems_.owned) system->afterComponents(realSeconds);
  http_->poll();
  ads_->update(realSeconds);
  finishWritesAside();
  // A save the disk refused happens on the preference writer's own time; it is logged here.
  for (const std::string& problem : prefs_->takeProblems()) log("preferences: " + problem);
  endOfFrame();
}

void Engine::runPendingStarts() {
  // Starting may create more components; those start in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  std::erase_if(pendingStart_, [](const Handle<Component>& h) {
    const Component* c = h.get();
    return !c || c->started_;
  });
}

void Engine::refreshIndex() {
  if (indexedVersion_ == structureVersion_) return;
  indexedVersion_ = structureVersion_;
  updating_.clear();
  forEachInScene([&](Object& o) {
    for (const auto& c : o.components()) {
      const ClassInfo* info = c->classInfo();
      if (!info || info->updates) updating_.push_back(c.get());
    }
  });
}

const std::vector<Component*>& Engine::updatingComponents() {
  refreshIndex();
  return updating_;
}

void Engine::runUpdates() {
  // Who updates is settled before the first update runs: what an update turns on waits for the
  // next frame, and what it turns off or destroys is skipped.
  updateBatch_.clear();
  for (Component* c : updatingComponents())
    if (c->enabled_ && c->started_ && c->object().activeInHierarchy()) updateBatch_.emplace_back(c);
  for (auto& h : updateBatch_)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->update();
  updateBatch_.clear();
}

void Engine::endOfFrame() {
  // Removals asked for by removal hooks are carried out in the same pass.
  for (int round = 0; round < 16 && (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty());
       ++round) {
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& h : components) {
      Component* c = h.get();
      if (!c) continue;
      Object& o = c->object();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      if (c->awoken_) c->onDestroy();
      scheduler_->cancel(*c);
      if (c->hearsContacts()) --o.contactListeners_;
      auto& list = o.components_;
      std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
      noteStructureChanged();
    }
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& h : objects)
      if (Object* o = h.get()) destroyNow(*o);
  }
  if (scenePending_) {
    scenePending_ = false;
    if (!loadSceneNow(pendingScene_) && !fallbackScene_.empty() && pendingScene_ != fallbackScene_ &&
        sceneName_ != fallbackScene_) {
      log("opening " + fallbackScene_ + " instead of " + pendingScene_);
      loadSceneNow(fallbackScene_);
    }
  }
}

}  // namespace pimble
