/*
 * Gives the face cream its tag, its reaction to a full blob and its delayed hand-over. The tag set
 * on each blob here is what the shared step looks for to tell that all are shown.
 */
#include "cleaning/show_kem.h"

#include "cleaning/clear_kemduong.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"

namespace pimble {

const std::string ShowKem::kTag = "Kemduongmat";

void ShowKem::describe(ClassBuilder<ShowKem>& c) {
  c.field("Help", &ShowKem::Help)
      .field("eff", &ShowKem::eff)
      .field("TransformEff", &ShowKem::TransformEff)
      .field("drap", &ShowKem::drap)
      .field("NextItem", &ShowKem::NextItem)
      .field("ClearKemduongDa", &ShowKem::ClearKemduongDa);
  c.method("NextGroup", &ShowKem::NextGroup);
}

// The renaming below keeps a blob from matching again, so its hint is destroyed just once.
void ShowKem::blobShown(int k, Object& blob) {
  if (Object* hint = care::hintFor(Help, k)) engine().destroy(hint);
  blob.setTag(kTag);
  blob.setName(kTag);  // no longer a numbered blob: its alpha stays where it reached
}

void ShowKem::NextGroup() {
  // The wiping component is enabled even when no next tool is set.
  if (ClearKemduongDa) ClearKemduongDa->setEnabled(true);
  if (!NextItem) return;
  if (auto* wiper = NextItem->getComponent<ActiveToPlay>()) wiper->Active();
}

}  // namespace pimble
