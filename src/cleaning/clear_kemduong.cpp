#include "cleaning/clear_kemduong.h"

#include "cleaning/show_kem.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"

namespace pimble {

void ClearKemduong::describe(ClassBuilder<ClearKemduong>& c) {
  c.field("eff", &ClearKemduong::eff)
      .field("TransformEff", &ClearKemduong::TransformEff)
      .field("drap", &ClearKemduong::drap)
      .field("NextItem", &ClearKemduong::NextItem)
      .field("Activelater", &ClearKemduong::Activelater)
      .field("Gr_watereff", &ClearKemduong::Gr_watereff);
  c.method("NextGroup", &ClearKemduong::NextGroup);
}

// A shown face blob bears the tag's text as its name too, and is matched by that name.
const std::string& ClearKemduong::creamTag() const { return ShowKem::kTag; }

}  // namespace pimble
