#pragma once
// A cucumber slice for the eyes: each eye it touches gets a slice (its hint goes), in either
// order, in one drag or two. With both covered the slice goes home; 3 s later the slices leave
// the eyes with the cheer and a firework, and 1.1 s after that the next tool becomes usable.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class Collider2D;
class DrapItem;

class DrapCucumber : public Component {
 public:
  static void describe(ClassBuilder<DrapCucumber>& c);

  Handle<Collider2D> TargetEye1;
  Handle<Collider2D> TargetEye2;
  Handle<Object> effFirework;
  Handle<Object> TransformEff;
  Handle<ActiveToPlay> NextItem;
  Handle<Object> Help1;
  Handle<Object> Help2;

  bool eyeCovered(int eye) const { return eye == 1 ? DoneAction1 : DoneAction2; }

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;

 private:
  void check();
  void FinishDrap();
  void FinishAction();

  Handle<DrapItem> drap;
  bool DoneAction1 = false;
  bool DoneAction2 = false;
};

}  // namespace pimble
