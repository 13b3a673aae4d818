#pragma once
// On effect templates (fireworks, sparkles): when a clone is created it takes its drawing order
// and layer, and it removes itself after its lifetime.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SortingLayer : public Component {
 public:
  static void describe(ClassBuilder<SortingLayer>& c);

  bool IsSortLayer = false;
  std::string layerName;  // empty: "Particle"
  bool IsDestroy = false;
  int layer = 0;
  float timeLife = 0;

  void awake() override;

 private:
  void Kill();
};

}  // namespace pimble
