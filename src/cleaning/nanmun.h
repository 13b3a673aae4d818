#pragma once
// Squeezing pimples named "Mun": each fades to alpha 0.4 and goes with a cheer of its own. When
// none is left the cheer plays again (unless the last one still sounds), the finishing effect
// shows, the tool is parked and, 1 s later, the next tool becomes usable.
#include <string>

#include "cleaning/wipe_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class SoundEffect;

class Nanmun : public WipeStep {
 public:
  static void describe(ClassBuilder<Nanmun>& c);
  static constexpr care::MarkFade kFade{0.01f, 0.4f};

  Handle<Object> Parent;
  Handle<Object> eff;
  Handle<Object> PosEff;
  Handle<SoundEffect> SoundPlay;
  Handle<ActiveToPlay> nextItem;

 protected:
  const std::string& markName() const override;
  void contactStep(Object& mark) override;
  void complete() override;

 private:
  void NextGr();
};

}  // namespace pimble
