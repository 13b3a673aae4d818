#pragma once
// Wiping water drops: each drop fades while the tool touches it and goes at alpha 0.3. When the
// last drop is gone the cheer plays, the finishing effect shows, the tool is parked and, 1.1 s
// later, the next tool becomes usable or the scene switches to another group.
#include <memory>
#include <string>

#include "cleaning/wipe_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class DrapItem;
struct AudioClip;

class ClearWater : public WipeStep {
 public:
  static void describe(ClassBuilder<ClearWater>& c);
  static constexpr care::MarkFade kFade{0.02f, 0.3f};

  std::string nameTarget;
  Handle<Object> eff;
  Handle<Object> TransformEff;
  Handle<DrapItem> Parent;
  Handle<ActiveToPlay> NextItem;
  std::shared_ptr<AudioClip> audioClean;
  bool FinishGr = false;
  Handle<Object> CurrentGR;
  Handle<Object> NextGR;

  void PlayAudioClean();

 protected:
  const std::string& markName() const override { return nameTarget; }
  void contactStep(Object& mark) override;
  void complete() override;

 private:
  void NextGroup();
};

}  // namespace pimble
