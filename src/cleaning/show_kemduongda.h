#pragma once
// The body cream under its jar: three blobs "Kemduongthe1" to "Kemduongthe3" show a little in
// each contact step. A fully shown blob hides its hint, hands that hint to the wiping tool (shown
// while the tool is held) and is tagged "Kemduongthe"; it keeps its numbered name, so further
// touches repeat this and change nothing visible. With all three shown the jar is parked and,
// 1.1 s later, the wiping component is enabled and the wiping tool offered.
#include "cleaning/cream_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ClearKemduongthe;

class showKemduongda : public CreamShowStep {
 public:
  static void describe(ClassBuilder<showKemduongda>& c);
  static const std::string kTag;

  Handle<ActiveToPlay> NextItem;
  Handle<pimble::ClearKemduongthe> ClearKemduongthe;

 protected:
  const std::string& creamTag() const override { return kTag; }
  int blobCount() const override { return 3; }
  void blobShown(int k, Object& blob) override;

 private:
  void NextGroup();
};

}  // namespace pimble
