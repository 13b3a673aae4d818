#pragma once
// Rinsing the shampoo foam out of the hair: as the face rinse, but the hand shower slides back
// and goes, and the next tool's turn comes in the same frame.
#include "cleaning/rinse_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;

class ClearBubble_Screen2 : public RinseStep {
 public:
  static void describe(ClassBuilder<ClearBubble_Screen2>& c);

  Handle<ActiveToPlay> NextItem;

  void Next();

 protected:
  void complete() override;
};

}  // namespace pimble
