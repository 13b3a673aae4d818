#pragma once
// The nose-spot tool: on touching anything named as its target it settles on the target and
// stays there 3 s; then the spots are gone with the cheer and an effect, the group's showers
// and towel go, the tool goes home, and 1 s later the whole group of tools slides away (and is
// removed) while the next group comes in.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoundEffect;

class Trimun_mui : public Component {
 public:
  static void describe(ClassBuilder<Trimun_mui>& c);

  Handle<Object> Target;
  Handle<SoundEffect> SoundPlay;
  Handle<Object> EffDone;
  Handle<Object> Mun;
  Handle<Object> Voisen1;
  Handle<Object> Voisen2;
  Handle<Object> Khanmat;
  Handle<Object> CurGr;
  Handle<Object> NextGr;

  void onTriggerEnter2D(Collider2D& other) override;

 private:
  void CreatEff();
  void Next();
};

}  // namespace pimble
