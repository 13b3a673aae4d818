#include "interaction/get_local_pos_to_use_drap.h"

#include "interaction/drap_item.h"

namespace pimble {

void GetLocalPosToUseDrap::describe(ClassBuilder<GetLocalPosToUseDrap>& c) {
  c.method("GetLocal", &GetLocalPosToUseDrap::GetLocal);
}

void GetLocalPosToUseDrap::GetLocal() {
  if (auto* tool = object().getComponent<DrapItem>()) tool->positionDefaultToUse = object().localPosition();
}

}  // namespace pimble
