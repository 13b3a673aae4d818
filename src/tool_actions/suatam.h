#pragma once
// The shower gel, driven from the scene data: a press button sends RunAnimation (the gel's own
// animation goes to state 1), and that animation calls PlayAudio (the squeeze), ShowEffSoap (the
// foam on the body, the effect and the cheer) and Next (the next tool, when there is one).
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class Animator;
class SoundEffect;
struct AudioClip;

class Suatam : public Component {
 public:
  static void describe(ClassBuilder<Suatam>& c);

  Handle<Object> effSoap;
  std::shared_ptr<AudioClip> audioeff;
  Handle<ActiveToPlay> NextItem;
  Handle<Object> eff;
  Handle<Object> EffPos;
  Handle<SoundEffect> SoundPlay;

  void RunAnimation();
  void PlayAudio();
  void ShowEffSoap();
  void Next();

  void awake() override;

 private:
  Handle<Animator> myAni;
};

}  // namespace pimble
