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
  // Drawn over the whole screen rather than only the camera's frame: a scene's backdrop and
  // its continuation (continueBackdrops), scenery (SpriteRenderer::scenery), what is anchored
  // to the screen's edge, and a picture that covers the whole frame and reaches past it (a
  // dialog's shade).
  bool fillsScreen = false;
  // The part of the sprite's rectangle drawn, in its texels from the bottom-left; empty for all
  // of it. `world` still places the sprite's texels as for the whole rectangle.
  Rect part{};
};

// The texels of the item's texture it draws (the sprite's rectangle, or the part of it).
Rect drawnTexels(const DrawItem& item);
// Where those texels go: (0, 0) to (w, h) of drawnTexels() to world units, flips applied.
Affine2 drawnTexelsToWorld(const DrawItem& item);

// Enabled sprite renderers on active objects the camera's culling mask includes, whose sprite
// has a texture and which overlap the camera's view, back to front: sorting layer, then
// sorting order, then scene order.
std::vector<DrawItem> collectDrawList(const Engine& engine, const Camera& camera);
// The same for any world rectangle `view` the screen shows around the camera's own.
std::vector<DrawItem> collectDrawList(const Engine& engine, const Camera& camera, const Rect& view);

// A screen of another shape than the camera's frame shows more of the world around it. The
// scene's backdrops (unturned sprites on the back sorting layer that cover the frame and reach
// past each of its sides, their art carrying the room on beyond it) are marked to fill the
// screen. Wherever `view` reaches past a backdrop's own edges, its outermost row or column of
// texels is drawn stretched out to the screen's edge (the corner texel at the corners), so the
// plain bands the art ends in carry on and no detail is drawn twice. A picture no larger than
// the frame (a path over the backdrop) stays inside the frame. The stretched edges follow
// their backdrop in the order.
void continueBackdrops(std::vector<DrawItem>& items, const Rect& frame, const Rect& view);

// The sprite's rectangle in its object's local units (pivot at the origin, flips applied):
// local = spriteToLocal(...).apply(texel), texel from (0, 0) to (rect.w, rect.h).
Affine2 spriteToLocal(const Sprite& sprite, bool flipX, bool flipY);

}  // namespace pimble
