#pragma once
// The face cream under its jar: four blobs "Kemduongmat1" to "Kemduongmat4" show a little in
// each contact step; a fully shown blob loses its hint and is renamed and tagged "Kemduongmat",
// so it is never raised again. With all four shown the jar is parked and, 1.1 s later, the
// wiping component is enabled and the wiping tool offered.
#include "cleaning/cream_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ClearKemduong;

class ShowKem : public CreamShowStep {
 public:
  static void describe(ClassBuilder<ShowKem>& c);
  static const std::string kTag;

  Handle<Object> NextItem;
  Handle<ClearKemduong> ClearKemduongDa;

 protected:
  const std::string& creamTag() const override { return kTag; }
  int blobCount() const override { return 4; }
  void blobShown(int k, Object& blob) override;

 private:
  void NextGroup();
};

}  // namespace pimble
