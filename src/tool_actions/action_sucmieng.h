#pragma once
// The rinse: made active at the mouth in the cup's place, it plays the rinsing sound and 3 s in
// washes the foam away, cheers with the effect, sends the cup home unusable, makes the next tool
// usable (when there is one) and goes.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class SoundEffect;
struct AudioClip;

class ActionSucmieng : public Component {
 public:
  static void describe(ClassBuilder<ActionSucmieng>& c);

  Handle<Object> effBot;
  std::shared_ptr<AudioClip> audioeff;
  Handle<Object> Coc;
  Handle<ActiveToPlay> NextItem;
  Handle<Object> eff;
  Handle<Object> EffPos;
  Handle<SoundEffect> SoundPlay;

  void start() override;

 private:
  void Next();
};

}  // namespace pimble
