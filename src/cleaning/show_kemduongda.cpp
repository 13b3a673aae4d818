/*
 * Gives the body cream its tag and passes each blob's hint on to the wiping tool. The hints are
 * only hidden, because the tool still needs them after the jar is done.
 */
#include "cleaning/show_kemduongda.h"

#include "cleaning/clear_kemduongthe.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"

namespace pimble {

const std::string showKemduongda::kTag = "Kemduongthe";

void showKemduongda::describe(ClassBuilder<showKemduongda>& c) {
  c.field("Help", &showKemduongda::Help)
      .field("eff", &showKemduongda::eff)
      .field("TransformEff", &showKemduongda::TransformEff)
      .field("drap", &showKemduongda::drap)
      .field("NextItem", &showKemduongda::NextItem)
      .field("ClearKemduongthe", &showKemduongda::ClearKemduongthe);
  c.method("NextGroup", &showKemduongda::NextGroup);
}

void showKemduongda::blobShown(int k, Object& blob) {
  Object* hint = care::hintFor(Help, k);
  if (hint) hint->setActive(false);
  if (NextItem) {
    if (auto* wiper = NextItem->object().getComponent<DrapItem>()) {
      // The list is filled by blob number, not by order of touch. If blob 3 is full first, an
      // empty list grows to three and the hint goes to index 2; blob 1 later fills index 0 without
      // resizing.
      if (wiper->Help2.size() < static_cast<size_t>(k)) wiper->Help2.resize(k);
      wiper->Help2[k - 1] = hint;
    }
  }
  blob.setTag(kTag);
}

void showKemduongda::NextGroup() {
  if (ClearKemduongthe) ClearKemduongthe->setEnabled(true);
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
