#include "cleaning/chuabenh.h"

#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "interaction/get_help_with_name.h"
#include "engine/scene/engine.h"

namespace pimble {

void Chuabenh::describe(ClassBuilder<Chuabenh>& c) {
  c.field("NameTarget", &Chuabenh::NameTarget)
      .field("myDrap", &Chuabenh::myDrap)
      .field("eff", &Chuabenh::eff)
      .field("NextItem", &Chuabenh::NextItem)
      .field("GetHelp", &Chuabenh::GetHelp);
  c.method("NextGr", &Chuabenh::NextGr);
}

void Chuabenh::contactStep(Object& mark) {
  Check = true;
  if (!care::fadeMark(mark, kFade)) return;
  // Renamed first: the removal waits for the frame's end, and until then the spot would still
  // be found by name.
  mark.setName("Mun_done");
  if (GetHelp) GetHelp->FindHelp();
  care::removeMark(mark);
}

void Chuabenh::complete() {
  care::playSceneFinishingSound(engine());
  if (eff) engine().instantiate(*eff);  // where the template itself stands
  care::parkTool(myDrap.get());
  Check = false;
  invoke("NextGr", 1.1f);
}

void Chuabenh::NextGr() {
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
