#pragma once
// Wiping off the body cream: blobs tagged "Kemduongthe" fade, 0.02 in each contact step, and go
// at 0 together with their hint. Disabled in the scene until the cream is on; once no blob is
// left the water effect shows and, 1.1 s later, the rinsing tool loses its first held hint, is
// offered, and is told to hand over to Activelater.
#include "cleaning/cream_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ClearKemduongthe : public CreamWipeStep {
 public:
  static void describe(ClassBuilder<ClearKemduongthe>& c);

  std::vector<Handle<Object>> Help;

 protected:
  const std::string& creamTag() const override;
  bool isStepMark(const Object& other) const override { return other.tag() == creamTag(); }
  void blobWiped(Object& blob) override;
  void beforeRinse() override;

 private:
  void NextGroup() { handOverToRinse(); }
};

}  // namespace pimble
