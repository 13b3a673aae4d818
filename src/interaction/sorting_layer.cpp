/*
 * Does its work once, in awake: it first sets up the sprite's drawing order if asked to, then
 * independently schedules the object's own removal.
 */
#include "interaction/sorting_layer.h"

#include "engine/scene/engine.h"
#include "engine/render/sprite.h"

namespace pimble {

void SortingLayer::describe(ClassBuilder<SortingLayer>& c) {
  c.field("IsSortLayer", &SortingLayer::IsSortLayer)
      .field("layerName", &SortingLayer::layerName)
      .field("IsDestroy", &SortingLayer::IsDestroy)
      .field("layer", &SortingLayer::layer)
      .field("timeLife", &SortingLayer::timeLife);
  c.method("Kill", &SortingLayer::Kill);
}

void SortingLayer::awake() {
  if (IsSortLayer) {
    if (auto* renderer = object().getComponent<SpriteRenderer>()) {
      renderer->sortingOrder = layer;
      renderer->sortingLayerName = layerName.empty() ? "Particle" : layerName;
    }
  }
  // The delayed call finds Kill by its string, so this name and the one given in describe must
  // stay the same.
  if (IsDestroy) invoke("Kill", timeLife);
}

void SortingLayer::Kill() { engine().destroy(&object()); }

}  // namespace pimble
