#pragma once
// Untangling hair: the tool fades each tangle to alpha 0.4, showing an untangling effect at most
// once a second while it works. When no tangle is left the tool is parked with the cheer and,
// 1 s later, the next tool becomes usable. Its completion test also runs during a pause.
#include <memory>
#include <string>

#include "cleaning/wipe_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class SoundEffect;
struct AudioClip;

class ClearTocroi : public WipeStep {
 public:
  static void describe(ClassBuilder<ClearTocroi>& c);
  static constexpr care::MarkFade kFade{0.015f, 0.4f};

  std::string NameTarget;
  Handle<Object> eff;
  Handle<Object> effTocroi;
  Handle<Object> Parent;
  std::shared_ptr<AudioClip> audioClear;
  Handle<SoundEffect> SoundPlay;
  Handle<ActiveToPlay> NextItem;

  void PlayAudioClear();

 protected:
  const std::string& markName() const override { return NameTarget; }
  void contactStep(Object& mark) override;
  void complete() override;
  bool testsWhilePaused() const override { return true; }

 private:
  void Next();
  void ActiveCreat();

  bool Creat = false;  // an untangling effect was made less than a second ago
};

}  // namespace pimble
