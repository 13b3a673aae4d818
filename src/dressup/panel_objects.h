#pragma once
// Panels and buttons come from the scene data; one left unset is skipped rather than crashing
// the wardrobe (the data check cannot know which of them a scene means to fill).
#include "engine/core/handle.h"
#include "engine/scene/object.h"

namespace pimble {

inline void setActiveIfSet(const Handle<Object>& o, bool active) {
  if (o) o->setActive(active);
}

}  // namespace pimble
