#pragma once
// Makes the place where a tool stands now its home: copies the object's local position into the
// positionDefaultToUse of the DrapItem beside it, when created and whenever a step asks.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class GetLocalPosToUseDrap : public Component {
 public:
  static void describe(ClassBuilder<GetLocalPosToUseDrap>& c);

  void GetLocal();

  void awake() override { GetLocal(); }
};

// A tool brought into place by the scene becomes usable there: its present place becomes its
// home (GetLocal), then its turn comes (ActiveToPlay.Active). Either part it lacks is skipped.
void offerWhereItStands(Object& tool);

}  // namespace pimble
