/*
 * Registers ActiveVoisen to be called by name; it passes the tool's own object to
 * offerWhereItStands.
 */
#include "tool_actions/drap_shower.h"

#include "interaction/get_local_pos_to_use_drap.h"

namespace pimble {

void DrapShower::describe(ClassBuilder<DrapShower>& c) { c.method("ActiveVoisen", &DrapShower::ActiveVoisen); }

void DrapShower::ActiveVoisen() { offerWhereItStands(object()); }

}  // namespace pimble
