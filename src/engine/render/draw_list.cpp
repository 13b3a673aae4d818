#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

bool drawable(const SpriteRenderer& r, const Camera& camera) {
  if (!r.isActiveAndEnabled() || !camera.sees(r.object().layer())) return false;
  const Sprite* s = r.sprite.get();
  return s && s->texture && s->texture->width() > 0 && s->texture->height() > 0 && s->rect.w > 0 && s->rect.h > 0 &&
         s->pixelsPerUnit > 0 && r.color.a > 0;
}

// Conservative: the world box around the sprite's four corners against the view.
bool overlapsView(const Affine2& toWorld, const Sprite& s, const Rect& view) {
  const Vec2 corners[] = {{0, 0}, {s.rect.w, 0}, {0, s.rect.h}, {s.rect.w, s.rect.h}};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec2 c : corners) {
    const Vec2 p = toWorld.apply(c);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // Comparisons with NaN fail, so a broken placement is left out here too.
  return x1 >= view.x && x0 <= view.x + view.w && y1 >= view.y && y0 <= view.y + view.h;
}

}  // namespace

Affine2 spriteToLocal(const Sprite& s, bool flipX, bool flipY) {
  // Flips mirror about the pivot, which is the object's origin.
  const float sx = (flipX ? -1.f : 1.f) / s.pixelsPerUnit;
  const float sy = (flipY ? -1.f : 1.f) / s.pixelsPerUnit;
  return {sx, 0, 0, sy, -s.pivot.x * s.rect.w * sx, -s.pivot.y * s.rect.h * sy};
}

std::vector<DrawItem> collectDrawList(const Engine& engine, const Camera& camera) {
  const Rect view = camera.worldView();
  struct Keyed {
    int layer;
    DrawItem item;
  };
  std::vector<Keyed> keyed;
  for (const SpriteRenderer* r : engine.findAll<SpriteRenderer>()) {
    if (!drawable(*r, camera)) continue;
    const Affine2 world = r->object().localToWorld();
    if (!overlapsView(world * spriteToLocal(*r->sprite, r->flipX, r->flipY), *r->sprite, view)) continue;
    keyed.push_back({r->sortingLayer(), {r, world, r->sprite.get(), r->color}});
  }
  // Stable, so equal keys keep scene order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.item.renderer->sortingOrder < b.item.renderer->sortingOrder;
  });
  std::vector<DrawItem> items;
  items.reserve(keyed.size());
  for (const Keyed& k : keyed) items.push_back(k.item);
  return items;
}

}  // namespace pimble
