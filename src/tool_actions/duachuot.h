#pragma once
// The second cucumber tool, which ends the scene. While the finger is over it, its hint gives way
// to the hints at both eyes; a release short of the end hides them again and shows its own hint
// just before it is usable again. Each eye it touches gets a slice (the second eye closes the
// character's eyes until both are covered); with both covered come the cheer and a firework, the
// tool goes home, and 3 s later the slices leave and the scene is finished.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Animator;
class Collider2D;
class FinishScreen;
class SoundEffect;

class Duachuot : public Component {
 public:
  static void describe(ClassBuilder<Duachuot>& c);

  Handle<Object> HelpBegin;
  Handle<Object> HelpEnd1;
  Handle<Object> HelpEnd2;
  Handle<Collider2D> Target1;
  Handle<Collider2D> Target2;
  bool FinishAction1 = false;
  bool FinishAction2 = false;
  Handle<Object> firework;
  Handle<Object> EffPos;
  Handle<pimble::FinishScreen> FinishScreen;
  Handle<SoundEffect> SoundPlay;
  Handle<Animator> EyeAni;

  void update() override;
  void onPointerUp() override;
  void onTriggerEnter2D(Collider2D& other) override;

 private:
  void finishCheck();
  void ShowHelpBegin();
  void NextGroup();
  bool usable() const;
  void setEyes(int state);
};

}  // namespace pimble
