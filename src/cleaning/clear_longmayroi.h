#pragma once
// Plucking stray brow hairs: each hair the brow tool touches is removed at once with a small
// effect, at most one every 0.4 s, however many it touches. With no hair left the tool is parked
// with the cheer and, 1.1 s later, the next tool becomes usable, or the finished group slides
// away (and is removed) while the next group comes in.
#include <string>

#include "cleaning/wipe_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class DrapItem;
class SoundEffect;

class ClearLongmayroi : public WipeStep {
 public:
  static void describe(ClassBuilder<ClearLongmayroi>& c);
  static constexpr float kRestSeconds = 0.4f;

  std::string nameClear;
  Handle<ActiveToPlay> NextItem;
  Handle<Object> eff;
  Handle<Object> TransformEff;
  Handle<DrapItem> drap;
  Handle<Object> effLongmayroi;
  Handle<SoundEffect> SoundPlay;
  bool FinishGR = false;
  Handle<Object> CurrentGR;
  Handle<Object> NextGR;

 protected:
  const std::string& markName() const override { return nameClear; }
  void contactStep(Object& hair) override;
  void complete() override;

 private:
  void NextGroup();
  void ActiveCreat();

  bool Creat = false;  // resting after a pluck
};

}  // namespace pimble
