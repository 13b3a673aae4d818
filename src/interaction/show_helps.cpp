/*
 * Press and release share one helper that switches the hints and skips empty handles.
 */
#include "interaction/show_helps.h"

#include "engine/scene/engine.h"

namespace pimble {

void ShowHelps::describe(ClassBuilder<ShowHelps>& c) { c.field("Helps", &ShowHelps::Helps); }

void ShowHelps::onPointerDown() {
  if (!engine().paused()) setHelpsActive(true);
}

// Not held back by a pause, so hints shown before it still go.
void ShowHelps::onPointerUp() { setHelpsActive(false); }

void ShowHelps::setHelpsActive(bool on) {
  for (const Handle<Object>& hint : Helps)
    if (hint) hint->setActive(on);
}

}  // namespace pimble
