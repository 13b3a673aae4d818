#pragma once
// Wiping the last smudge off the washed face: the mark fades while the cloth rubs it, and the
// contact step that takes the first mark to alpha 0.4 ends the step at once (there is no
// per-frame test): the dark shadows go, the face shines, the effect and the cheer come, the mark
// goes, and the cloth slides back and goes. Further marks crossing later change nothing.
#include <string>

#include "cleaning/care_step.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoundEffect;

class Ruamat : public Component {
 public:
  static void describe(ClassBuilder<Ruamat>& c);
  static constexpr care::MarkFade kFade{0.01f, 0.4f};

  std::string nameClean;
  Handle<SoundEffect> SoundPlay;
  Handle<Object> EffDone;
  Handle<Object> Parent;
  Handle<Object> Quangtham;
  Handle<Object> grWater;
  Handle<Object> NextItem;

  bool completed() const { return Check; }

  void onTriggerStay2D(Collider2D& other) override;

 private:
  void complete(Object& mark);

  bool Check = false;
};

}  // namespace pimble
