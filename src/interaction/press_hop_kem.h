#pragma once
// A one-time press that shows a picture, makes the next tool hop up and down, and then makes
// that tool usable.
#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;

class PressHopKem : public Component {
 public:
  static void describe(ClassBuilder<PressHopKem>& c);

  Handle<ActiveToPlay> OJNext;
  Handle<Object> imgShow;
  Handle<Object> Help;

  void start() override;
  void onPointerDown() override;

 private:
  void TweenDown();
  void Active();

  Vec3 posDf;  // where OJNext rests: it lands back here
};

}  // namespace pimble
