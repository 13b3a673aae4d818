#pragma once
// What a camera draws, in drawing order. Every renderer (software, SDL) draws this list, so
// the rules for what shows and what goes on top live here alone.
#include <vector>

#include "engine/core/math.h"

namespace pimble {

class Camera;
class Engine;
class SpriteRenderer;
struct Sprite;

// Pointers stay valid until the scene next changes; build the list again every frame.
struct DrawItem {
  const SpriteRenderer* renderer;
  Affine2 world;  // the object's local-to-world placement
  const Sprite* sprite;
  Color color;
};

// Enabled sprite renderers on active objects the camera's culling mask includes, whose sprite
// has a texture and which overlap the camera's view, back to front: sorting layer, then
// sorting order, then scene order.
std::vector<DrawItem> collectDrawList(const Engine& engine, const Camera& camera);

// The sprite's rectangle in its object's local units (pivot at the origin, flips applied):
// local = spriteToLocal(...).apply(texel), texel from (0, 0) to (rect.w, rect.h).
Affine2 spriteToLocal(const Sprite& sprite, bool flipX, bool flipY);

}  // namespace pimble
