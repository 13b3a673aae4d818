#include "game/subsystems.h"
#include "platform/registry.h"
#include "tool_actions/action_danhrang.h"
#include "tool_actions/action_sucmieng.h"
#include "tool_actions/check_action_danhrang.h"
#include "tool_actions/drap_cocnuoc.h"
#include "tool_actions/drap_shower.h"
#include "tool_actions/suatam.h"

namespace pimble {

void registerToolActionComponents(Registry& registry) {
  registry.add<CheckActionDanhrang>("CheckActionDanhrang");
  registry.add<ActionDanhrang>("ActionDanhrang");
  registry.add<DrapCocnuoc>("DrapCocnuoc");
  registry.add<ActionSucmieng>("ActionSucmieng");
  registry.add<Suatam>("Suatam");
  registry.add<DrapShower>("DrapShower");
}

}  // namespace pimble
