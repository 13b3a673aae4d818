#pragma once
// Wiping off the face cream: only fully shown blobs (named "Kemduongmat") fade, 0.02 in each
// contact step, and go at 0. Disabled in the scene until the cream is on; once no blob is left
// the water effect shows and, 1.1 s later, the rinsing tool is offered and told to hand over to
// Activelater.
#include "cleaning/cream_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ClearKemduong : public CreamWipeStep {
 public:
  static void describe(ClassBuilder<ClearKemduong>& c);

 protected:
  const std::string& creamTag() const override;

 private:
  void NextGroup() { handOverToRinse(); }
};

}  // namespace pimble
