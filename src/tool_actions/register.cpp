/*
 * Binds component types to the strings by which the registry knows them.
 */
#include "game/subsystems.h"
#include "engine/scene/registry.h"
#include "tool_actions/action_danhrang.h"
#include "tool_actions/action_daugoi.h"
#include "tool_actions/action_suaruamat.h"
#include "tool_actions/action_sucmieng.h"
#include "tool_actions/check_action_danhrang.h"
#include "tool_actions/drap_cocnuoc.h"
#include "tool_actions/drap_cucumber.h"
#include "tool_actions/drap_daugoi.h"
#include "tool_actions/drap_hop_kem.h"
#include "tool_actions/drap_shower.h"
#include "tool_actions/duachuot.h"
#include "tool_actions/suaruamat.h"
#include "tool_actions/suatam.h"
#include "tool_actions/trimun_mui.h"
#include "tool_actions/voisen.h"

namespace pimble {

// Each string is spelled exactly like its class, underscores included, as in Action_Suaruamat and
// Trimun_mui. A new component needs its header included above and a line here; changing a string
// breaks whatever looks the type up by it.
void registerToolActionComponents(Registry& registry) {
  registry.add<CheckActionDanhrang>("CheckActionDanhrang");
  registry.add<ActionDanhrang>("ActionDanhrang");
  registry.add<DrapCocnuoc>("DrapCocnuoc");
  registry.add<ActionSucmieng>("ActionSucmieng");
  registry.add<Suatam>("Suatam");
  registry.add<DrapShower>("DrapShower");
  registry.add<DrapDaugoi>("DrapDaugoi");
  registry.add<ActionDaugoi>("ActionDaugoi");
  registry.add<Suaruamat>("Suaruamat");
  registry.add<Action_Suaruamat>("Action_Suaruamat");
  // Suaruamat also has a field called Voisen, but that one is a handle to an object, not to this
  // component type.
  registry.add<Voisen>("Voisen");
  registry.add<DrapHopKem>("DrapHopKem");
  registry.add<DrapCucumber>("DrapCucumber");
  registry.add<Duachuot>("Duachuot");
  registry.add<Trimun_mui>("Trimun_mui");
}

}  // namespace pimble
