#pragma once
// Makes a tool usable when its turn in the scene's chain of steps comes: shows its hint, enables
// its collider, optionally starts its animation, and announces it with a sound. The tool is drawn
// in front of the other tools of its sorting layer from then on.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct AudioClip;

class ActiveToPlay : public Component {
 public:
  static void describe(ClassBuilder<ActiveToPlay>& c);

  Handle<Object> Help;
  bool ActiveAnimator = false;
  int StateAction = 0;
  bool IsPlayAudioAwake = false;
  std::shared_ptr<AudioClip> audioAwake;
  std::shared_ptr<AudioClip> audio_active;

  void Active();
  void PlayAudioAwake();

  void start() override;

 private:
  void bringForward();
};

}  // namespace pimble
