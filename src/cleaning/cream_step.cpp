/*
 * Drives the two halves of a cream treatment: bringing numbered blobs into view and wiping blobs
 * off. Showing raises a blob's alpha until blobShown takes over, and ends when the tagged objects
 * number blobCount; wiping fades blobs out and ends when no tagged object is found. Both
 * completions cheer, park the tool and schedule NextGroup, and after wiping handOverToRinse
 * prepares the rinsing tool.
 */
#include "cleaning/cream_step.h"

#include <charconv>

#include "cleaning/clear_water.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"

namespace pimble {

namespace care {

int blobNumber(const Object& blob, const std::string& prefix, int count) {
  const std::string& name = blob.name();
  // The name must be longer than the prefix, which also makes reading *first below valid.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  if (*first == '0') return 0;  // "Kemduongmat01" is not blob 1
  int k = 0;
  const auto [end, error] = std::from_chars(first, last, k);
  // With prefix "Kemduongmat" and count 3, "Kemduongmat2" gives 2, while "Kemduongmat2a" (text
  // left over), "Kemduongmat4" (above count) and "Kemduongmat-1" (below 1) give 0.
  if (error != std::errc() || end != last || k < 1 || k > count) return 0;
  return k;
}

Object* hintFor(const std::vector<Handle<Object>>& hints, int k) {
  // Numbers start at 1 and indexes at 0, so k = 3 reads hints[2]; the 0 of an unnumbered blob ends
  // here.
  if (k < 1 || static_cast<size_t>(k) > hints.size()) return nullptr;
  return hints[k - 1].get();
}

}  // namespace care

// --- showing -------------------------------------------------------------------------------------

bool CreamShowStep::isStepMark(const Object& other) const {
  return care::blobNumber(other, creamTag(), blobCount()) != 0;
}

bool CreamShowStep::marksLeft() const {
  // Exactly every blob, no more: a stray extra object with the tag keeps the step open.
  return static_cast<int>(engine().findAllWithTag(creamTag()).size()) != blobCount();
}

void CreamShowStep::contactStep(Object& blob) {
  const int k = care::blobNumber(blob, creamTag(), blobCount());
  Check = true;
  auto* renderer = blob.getComponent<SpriteRenderer>();
  if (!renderer) return;
  renderer->color.a = renderer->color.a + kShowStep;
  if (renderer->color.a >= 1) blobShown(k, blob);
}

void CreamShowStep::complete() {
  care::playSceneFinishingSound(engine());
  Check = false;
  care::spawnEffectAt(engine(), eff, TransformEff);
  care::parkTool(drap.get());
  invoke("NextGroup", 1.1f);
}

// --- wiping --------------------------------------------------------------------------------------

bool CreamWipeStep::marksLeft() const { return engine().findWithTag(creamTag()) != nullptr; }

void CreamWipeStep::contactStep(Object& blob) {
  Check = true;
  if (!care::fadeMark(blob, kFade)) return;
  blobWiped(blob);
  care::removeMark(blob);
}

void CreamWipeStep::complete() {
  care::playSceneFinishingSound(engine());
  Check = false;
  care::spawnEffectAt(engine(), eff, TransformEff);
  care::parkTool(drap.get());
  if (Gr_watereff) Gr_watereff->setActive(true);
  invoke("NextGroup", 1.1f);
}

void CreamWipeStep::handOverToRinse() {
  // Comes before Active, so the tool is already adjusted when it is offered.
  beforeRinse();
  if (!NextItem) return;
  if (auto* rinse = NextItem->getComponent<ActiveToPlay>()) rinse->Active();
  if (auto* water = NextItem->getComponent<ClearWater>()) water->NextItem = Activelater;
}

}  // namespace pimble
