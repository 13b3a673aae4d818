#pragma once
// The two movements of a cream. Showing: the jar rubs over blobs that start invisible and are
// recognised by their numbered names ("Kemduongmat1" ...); each touch raises a blob's alpha, and
// a blob at full opacity takes the cream's tag. Once every blob carries the tag, the jar is
// parked and, 1.1 s later, the disabled wiping component is enabled and the wiping tool offered.
// Wiping: the wiping tool fades only fully shown blobs; when no blob carries the tag any more,
// the water effect shows and, 1.1 s later, the rinsing tool is offered with the cream's own
// follow-up tool as the one it hands over to.
#include <string>
#include <vector>

#include "cleaning/wipe_step.h"

namespace pimble {

class ActiveToPlay;
class DrapItem;

namespace care {
// k when the object is named prefix followed by k (1 to count, in decimal), else 0.
int blobNumber(const Object& blob, const std::string& prefix, int count);
// The element of a hint list for blob k, or null when the list is too short or it is unset.
Object* hintFor(const std::vector<Handle<Object>>& hints, int k);
}  // namespace care

class CreamShowStep : public WipeStep {
 public:
  static constexpr float kShowStep = 0.025f;

  std::vector<Handle<Object>> Help;
  Handle<Object> eff;
  Handle<Object> TransformEff;
  Handle<DrapItem> drap;

 protected:
  // The blobs' name before their number, which is also the tag of a fully shown blob.
  virtual const std::string& creamTag() const = 0;
  virtual int blobCount() const = 0;
  // Blob k has reached full opacity (in every contact step from then on while it still matches).
  virtual void blobShown(int k, Object& blob) = 0;

  const std::string& markName() const override { return creamTag(); }
  bool isStepMark(const Object& other) const override;
  bool marksLeft() const override;
  void contactStep(Object& blob) override;
  void complete() override;
};

class CreamWipeStep : public WipeStep {
 public:
  static constexpr care::MarkFade kFade{0.02f, 0};

  Handle<Object> eff;
  Handle<Object> TransformEff;
  Handle<DrapItem> drap;
  Handle<Object> NextItem;
  Handle<ActiveToPlay> Activelater;
  Handle<Object> Gr_watereff;

 protected:
  // The tag of a fully shown blob; the step stays open while an active object carries it.
  virtual const std::string& creamTag() const = 0;
  virtual void blobWiped(Object&) {}
  // The last word before the rinsing tool is offered.
  virtual void beforeRinse() {}
  // The delayed hand-over: the rinsing tool becomes usable and will hand over to Activelater.
  void handOverToRinse();

  const std::string& markName() const override { return creamTag(); }
  bool marksLeft() const override;
  void contactStep(Object& blob) override;
  void complete() override;
};

}  // namespace pimble
