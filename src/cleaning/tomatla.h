#pragma once
// The face mask filled in under its tool: each contact step with anything named as the mask
// raises the mask's alpha by 0.01 (from 0 it is full at the 101st step). The first time it is
// full comes the finishing effect, the tool is parked with the cheer, and 1 s later the next
// object of the scene becomes active. Further touches raise the alpha with no visible change.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoundEffect;

class Tomatla : public Component {
 public:
  static void describe(ClassBuilder<Tomatla>& c);
  static constexpr float kFillStep = 0.01f;

  Handle<Object> Target;
  Handle<Object> Parent;
  Handle<Object> effDone;
  Handle<Object> NextItem;
  Handle<SoundEffect> SoundPlay;

  bool done() const { return Check; }

  void onTriggerStay2D(Collider2D& other) override;

 private:
  void Next();

  bool Check = false;
};

}  // namespace pimble
