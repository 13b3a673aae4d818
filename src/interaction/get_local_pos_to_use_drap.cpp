/*
 * Records a tool's current local position as its home, alone or as the first half of offering the
 * tool for use.
 */
#include "interaction/get_local_pos_to_use_drap.h"

#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/object.h"

namespace pimble {

void GetLocalPosToUseDrap::describe(ClassBuilder<GetLocalPosToUseDrap>& c) {
  c.method("GetLocal", &GetLocalPosToUseDrap::GetLocal);
}

void GetLocalPosToUseDrap::GetLocal() {
  if (auto* tool = object().getComponent<DrapItem>()) tool->positionDefaultToUse = object().localPosition();
}

void offerWhereItStands(Object& tool) {
  // Home comes first, so the tool is already set to return here when Active runs.
  if (auto* home = tool.getComponent<GetLocalPosToUseDrap>()) home->GetLocal();
  if (auto* turn = tool.getComponent<ActiveToPlay>()) turn->Active();
}

}  // namespace pimble
