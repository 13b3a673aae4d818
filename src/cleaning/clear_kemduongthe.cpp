/*
 * Adapts the shared cream wiping to the body cream: it supplies the tag, drops the hint of a wiped
 * blob and clears a hint of the rinsing tool before that tool is offered.
 */
#include "cleaning/clear_kemduongthe.h"

#include "cleaning/show_kemduongda.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"

namespace pimble {

void ClearKemduongthe::describe(ClassBuilder<ClearKemduongthe>& c) {
  c.field("eff", &ClearKemduongthe::eff)
      .field("TransformEff", &ClearKemduongthe::TransformEff)
      .field("drap", &ClearKemduongthe::drap)
      .field("Help", &ClearKemduongthe::Help)
      .field("NextItem", &ClearKemduongthe::NextItem)
      .field("Activelater", &ClearKemduongthe::Activelater)
      .field("Gr_watereff", &ClearKemduongthe::Gr_watereff);
  c.method("NextGroup", &ClearKemduongthe::NextGroup);
}

const std::string& ClearKemduongthe::creamTag() const { return showKemduongda::kTag; }

void ClearKemduongthe::blobWiped(Object& blob) {
  // A blob named as the tag plus 2 gives k = 2 and loses Help[1]; a name without a number from 1
  // to 3 gives 0 and no hint is touched.
  if (const int k = care::blobNumber(blob, creamTag(), 3))
    if (Object* hint = care::hintFor(Help, k)) engine().destroy(hint);
}

void ClearKemduongthe::beforeRinse() {
  if (!NextItem) return;
  // The slot is emptied, not erased, so later hints keep their index.
  if (auto* rinse = NextItem->getComponent<DrapItem>(); rinse && !rinse->Help2.empty()) rinse->Help2[0] = nullptr;
}

}  // namespace pimble
