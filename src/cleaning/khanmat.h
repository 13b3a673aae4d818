#pragma once
// The towel: it wipes the marks named NameClean off the face, fading each to alpha 0.4. When
// none is left it stops, slides back to where the scene put it and goes, and at once either the
// next tool becomes usable or, for the scene's last towel, the scene finishes (with the
// scene-finished sound instead of the cheer).
#include <memory>
#include <string>

#include "cleaning/wipe_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class FinishScreen;
class SoundEffect;
struct AudioClip;

class Khanmat : public WipeStep {
 public:
  static void describe(ClassBuilder<Khanmat>& c);
  static constexpr care::MarkFade kFade{0.02f, 0.4f};

  std::string NameClean;
  Handle<Object> effDone;
  Handle<Object> TransformEff;
  bool IsFinishItem = false;
  Handle<FinishScreen> Finish;
  Handle<Object> NextItem;
  Handle<SoundEffect> SoundPlay;
  std::shared_ptr<AudioClip> audioClean;

  // Scene data calls it by name: the towel's present place becomes its home, then it is usable.
  void ActiveKhanmat();
  void PlayAudio();

 protected:
  const std::string& markName() const override { return NameClean; }
  void contactStep(Object& mark) override;
  void complete() override;
};

}  // namespace pimble
