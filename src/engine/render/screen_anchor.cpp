/*
 * Shifts an object vertically by the height of the world band between the main camera's frame and
 * the screen's top or bottom. start() judges the edge word once; update() measures the band afresh
 * each time and applies the difference from the last shift.
 */
#include "engine/render/screen_anchor.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace pimble {

void ScreenAnchor::describe(ClassBuilder<ScreenAnchor>& c) {
  c.field("edge", &ScreenAnchor::edge).field("reach", &ScreenAnchor::reach);
}

void ScreenAnchor::start() {
  known_ = edge == "top" || edge == "bottom";
  if (!known_)
    engine().log("ScreenAnchor on " + object().path() + ": edge is \"top\" or \"bottom\", not \"" + edge +
                 "\"; it stays where it is");
}

void ScreenAnchor::update() {
  const Camera* camera = mainCamera(engine());
  if (!known_ || !camera) return;
  // The band in whole pixels first, so a screen of the frame's own shape gives exactly none.
  const int height = engine().screenHeight();
  const Rect frame = camera->viewport(engine().screenWidth(), height), view = camera->worldView();
  const bool bottom = edge == "bottom";
  const float pixels = std::round(bottom ? float(height) - (frame.y + frame.h) : frame.y);  // whole pixels
  // A 600 by 1200 screen at aspect 0.6 has a 1000-pixel frame with 100 pixels above it; a view 10
  // units high makes that 1 unit.
  const float band = frame.h > 0 ? pixels * view.h / frame.h : 0;
  // A negative or non-finite reach becomes 0, which keeps the clamp's bounds in order.
  const float limit = std::isfinite(reach) ? std::max(reach, 0.f) : 0.f;
  const float wanted = std::clamp(std::isfinite(band) ? band : 0.f, 0.f, limit) * (bottom ? -1.f : 1.f);
  if (wanted == applied_) return;
  Vec3 p = object().localPosition();
  p.y += wanted - applied_;
  object().setLocalPosition(p);
  applied_ = wanted;
}

bool anchoredToScreen(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (o->getComponent<ScreenAnchor>()) return true;
  return false;
}

}  // namespace pimble
