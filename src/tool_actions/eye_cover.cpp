/*
 * Works on one object's two components: the collider goes off, and the SpriteRenderer, if there is
 * one, goes on.
 */
#include "tool_actions/eye_cover.h"

#include "engine/scene/object.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble {

void coverEye(Collider2D& target) {
  target.setEnabled(false);
  if (auto* slice = target.object().getComponent<SpriteRenderer>()) slice->setEnabled(true);
}

}  // namespace pimble
