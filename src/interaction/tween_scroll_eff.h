#pragma once
// Slides an object to a marker's world position at scene start, and again whenever asked.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class TweenScrollEff : public Component {
 public:
  static void describe(ClassBuilder<TweenScrollEff>& c);

  Handle<Object> Target;
  float TimeSroll = 0;

  void Scroll();

  void start() override { Scroll(); }
};

}  // namespace pimble
