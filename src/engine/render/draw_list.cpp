#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/screen_anchor.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

bool drawable(const SpriteRenderer& r, const Camera& camera) {
  if (!r.isActiveAndEnabled() || !camera.sees(r.object().layer())) return false;
  const Sprite* s = r.sprite.get();
  return s && s->texture && s->texture->width() > 0 && s->texture->height() > 0 && s->rect.w > 0 && s->rect.h > 0 &&
         s->pixelsPerUnit > 0 && r.color.a > 0;
}

// The world box around the sprite's four corners.
Rect worldBox(const Affine2& toWorld, const Sprite& s) {
  const Vec2 corners[] = {{0, 0}, {s.rect.w, 0}, {0, s.rect.h}, {s.rect.w, s.rect.h}};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec2 c : corners) {
    const Vec2 p = toWorld.apply(c);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Conservative: the world box against the view.
bool overlapsView(const Affine2& toWorld, const Sprite& s, const Rect& view) {
  const Rect b = worldBox(toWorld, s);
  // Comparisons with NaN fail, so a broken placement is left out here too.
  return b.x + b.w >= view.x && b.x <= view.x + view.w && b.y + b.h >= view.y && b.y <= view.y + view.h;
}

// Mirrors about the vertical line x = at, or the horizontal line y = at.
Affine2 mirrorX(float at) { return {-1, 0, 0, 1, 2 * at, 0}; }
Affine2 mirrorY(float at) { return {1, 0, 0, -1, 0, 2 * at}; }

}  // namespace

Affine2 spriteToLocal(const Sprite& s, bool flipX, bool flipY) {
  // Flips mirror about the pivot, which is the object's origin.
  const float sx = (flipX ? -1.f : 1.f) / s.pixelsPerUnit;
  const float sy = (flipY ? -1.f : 1.f) / s.pixelsPerUnit;
  return {sx, 0, 0, sy, -s.pivot.x * s.rect.w * sx, -s.pivot.y * s.rect.h * sy};
}

std::vector<DrawItem> collectDrawList(const Engine& engine, const Camera& camera) {
  return collectDrawList(engine, camera, camera.worldView());
}

std::vector<DrawItem> collectDrawList(const Engine& engine, const Camera& camera, const Rect& view) {
  struct Keyed {
    int layer;
    DrawItem item;
  };
  std::vector<Keyed> keyed;
  for (const SpriteRenderer* r : engine.findAll<SpriteRenderer>()) {
    if (!drawable(*r, camera)) continue;
    const Affine2 world = r->object().localToWorld();
    if (!overlapsView(world * spriteToLocal(*r->sprite, r->flipX, r->flipY), *r->sprite, view)) continue;
    keyed.push_back({r->sortingLayer(), {r, world, r->sprite.get(), r->color, anchoredToScreen(r->object())}});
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

void continueBackdrops(std::vector<DrawItem>& items, const Rect& frame, const Rect& view) {
  constexpr float kSlack = 0.02f;  // world units a backdrop may fall short of the frame's sides
  const int back = sortingLayerIndex(sortingLayers().front());
  std::vector<DrawItem> out;
  out.reserve(items.size());
  for (DrawItem& item : items) {
    const Affine2 toWorld = item.world * spriteToLocal(*item.sprite, false, false);
    const bool unturned = toWorld.b == 0 && toWorld.c == 0;
    const Rect b = worldBox(toWorld, *item.sprite);
    if (item.renderer->sortingLayer() != back || !unturned || b.x > frame.x + kSlack ||
        b.x + b.w < frame.x + frame.w - kSlack) {
      out.push_back(item);
      continue;
    }
    item.fillsScreen = true;
    out.push_back(item);
    // The backdrop and its mirrors tile the plane in steps of its own size; the copies that
    // reach into the view, the nearest first along each axis.
    const float left = b.x, right = b.x + b.w, bottom = b.y, top = b.y + b.h;
    const Affine2 across[] = {Affine2{}, mirrorX(left), mirrorX(right)};
    const Affine2 along[] = {Affine2{}, mirrorY(bottom), mirrorY(top)};
    const bool reaches[] = {true, view.x < left, view.x + view.w > right};
    const bool reachesY[] = {true, view.y < bottom, view.y + view.h > top};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if ((i == 0 && j == 0) || !reaches[i] || !reachesY[j]) continue;
        DrawItem copy = item;
        copy.world = along[j] * across[i] * item.world;
        out.push_back(copy);
      }
  }
  items = std::move(out);
}

}  // namespace pimble
