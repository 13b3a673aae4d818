/*
 * Keeps a level button's unlocked state in its collider: unlockLevelButton enables it, and
 * levelButtonPressable reads it back for the highlight walk.
 */
#include "flow/level_button.h"

#include "flow/level_lock.h"
#include "engine/animation/animation.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble {

void unlockLevelButton(Object& button) {
  if (auto* collider = button.getComponent<Collider2D>()) collider->setEnabled(true);
  if (auto* renderer = button.getComponent<SpriteRenderer>()) renderer->color = Color{1, 1, 1, 1};
  // Looks at direct children only, so a lock nested deeper stays visible.
  for (const auto& child : button.children())
    if (child->getComponent<LevelLock>()) child->setActive(false);
}

bool levelButtonPressable(const Animator* controller) {
  const Collider2D* collider = controller ? controller->object().getComponent<Collider2D>() : nullptr;
  return collider && collider->enabled();
}

}  // namespace pimble
