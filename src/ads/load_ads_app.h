#pragma once
// The persistent object "LoadAdsApp" carries the shared network components (the connectivity
// probe, the policy, the promotion loaders); everything else reaches them by its name.
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace pimble {

inline constexpr const char* kLoadAdsAppName = "LoadAdsApp";

// The component T of the active "LoadAdsApp", or null when there is none.
template <class T>
T* onLoadAdsApp(const Engine& engine) {
  Object* app = engine.find(kLoadAdsAppName);
  return app ? app->getComponent<T>() : nullptr;
}

}  // namespace pimble
