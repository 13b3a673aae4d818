#pragma once
// Keeps a control at the edge of the screen. On a screen taller than the main camera's frame
// the screen shows a band of the world above and below it; the object moves by that band's
// height (at most `reach` units) towards its `edge`, so the home button, the next control and
// their like sit by the screen's edge as on a phone, whatever its shape, and are drawn there
// though it lies outside the frame. On a screen of the frame's own shape, or a wider one,
// nothing moves. The move is added to wherever the object is, so tweens and animations of its
// position carry on around it.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Object;

class ScreenAnchor : public Component {
 public:
  static constexpr const char* kClassName = "ScreenAnchor";
  static void describe(ClassBuilder<ScreenAnchor>& c);

  std::string edge = "top";  // "top" or "bottom"
  float reach = 2;           // units: as far as a 9:21 screen shows beyond the frame

  void start() override;
  void update() override;
  // The move it has made so far (units, up is positive).
  float shift() const { return applied_; }

 private:
  float applied_ = 0;
  bool known_ = true;  // edge names an edge; another word is logged once and moves nothing
};

// True when `object` or one of its parents is anchored to the screen's edge.
bool anchoredToScreen(const Object& object);

}  // namespace pimble
