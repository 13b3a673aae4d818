/*
 * Covers an eye by switching off its target's collider and switching on the SpriteRenderer of the
 * same object, so one object is both the place to touch and the slice that appears.
 */
#include "tool_actions/eye_cover.h"

#include "platform/object.h"
#include "platform/physics2d.h"
#include "platform/sprite.h"

namespace pimble {

void coverEye(Collider2D& target) {
  target.setEnabled(false);
  if (auto* slice = target.object().getComponent<SpriteRenderer>()) slice->setEnabled(true);
}

}  // namespace pimble
