#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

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
bool overlapping(const Rect& b, const Rect& view) {
  // Comparisons with NaN fail, so a broken placement is left out here too.
  return b.x + b.w >= view.x && b.x <= view.x + view.w && b.y + b.h >= view.y && b.y <= view.y + view.h;
}

// One axis of a backdrop's continuation: its texels along the axis, from `first` (in texels of
// the sprite's rectangle) `count` wide, and the world span they are stretched over.
struct Stretch {
  float first, count;
  float from, to;  // world units; from == to leaves the axis as it is
};

// The axis's three pieces: the stretched edge texel before the picture, the picture itself, and
// the one after. `scale` and `offset` are the axis's texel-to-world map (unturned); `size` is
// the rectangle's size along it in texels; the view spans [view0, view1].
std::array<std::optional<Stretch>, 3> stretches(float scale, float offset, float size, float view0, float view1) {
  const float a = offset, b = offset + scale * size;
  const float low = std::min(a, b), high = std::max(a, b);
  // The texel at the low end of the world is the first one when the axis runs forwards.
  const float lowTexel = scale > 0 ? 0 : size - 1, highTexel = scale > 0 ? size - 1 : 0;
  std::array<std::optional<Stretch>, 3> out;
  if (view0 < low) out[0] = Stretch{lowTexel, 1, view0, low + std::abs(scale)};
  out[1] = Stretch{0, size, 0, 0};
  if (view1 > high) out[2] = Stretch{highTexel, 1, high - std::abs(scale), view1};
  return out;
}

// The world map that takes a texel's span [first, first + 1] (at `scale`, `offset`) onto
// [from, to]; as it is for the picture itself.
std::pair<float, float> stretchMap(const Stretch& s, float scale, float offset) {
  if (s.from == s.to) return {1, 0};
  const float t0 = offset + scale * s.first, t1 = offset + scale * (s.first + 1);
  const float lo = std::min(t0, t1), hi = std::max(t0, t1);
  const float k = (s.to - s.from) / (hi - lo);
  return {k, s.from - lo * k};
}

// Whether the box reaches past each of the frame's sides (by more than the slack).
bool reachesPastFrame(const Rect& b, const Rect& frame) {
  constexpr float kSlack = 0.02f;  // world units a picture's edge may be off the frame's
  return b.x < frame.x - kSlack && b.y < frame.y - kSlack && b.x + b.w > frame.x + frame.w + kSlack &&
         b.y + b.h > frame.y + frame.h + kSlack;
}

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
  const Rect frame = camera.worldView();
  struct Keyed {
    int layer;
    DrawItem item;
  };
  std::vector<Keyed> keyed;
  for (const SpriteRenderer* r : engine.findAll<SpriteRenderer>()) {
    if (!drawable(*r, camera)) continue;
    const Affine2 world = r->object().localToWorld();
    const Rect box = worldBox(world * spriteToLocal(*r->sprite, r->flipX, r->flipY), *r->sprite);
    if (!overlapping(box, view)) continue;
    // A picture over the whole frame and past it (the shade behind a dialog) goes on over the
    // rest of the screen: cut at the frame's edge it would leave the bands beyond it bright.
    // Scenery is the room's own, so it carries on where the room does.
    const bool fillsScreen = r->scenery || anchoredToScreen(r->object()) || reachesPastFrame(box, frame);
    keyed.push_back({r->sortingLayer(), {r, world, r->sprite.get(), r->color, fillsScreen}});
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

Rect drawnTexels(const DrawItem& item) {
  const Rect& r = item.sprite->rect;
  if (!(item.part.w > 0 && item.part.h > 0)) return r;
  return {r.x + item.part.x, r.y + item.part.y, item.part.w, item.part.h};
}

Affine2 drawnTexelsToWorld(const DrawItem& item) {
  const bool flipX = item.renderer && item.renderer->flipX, flipY = item.renderer && item.renderer->flipY;
  const Affine2 whole = item.world * spriteToLocal(*item.sprite, flipX, flipY);
  if (!(item.part.w > 0 && item.part.h > 0)) return whole;
  return whole * Affine2{1, 0, 0, 1, item.part.x, item.part.y};
}

void continueBackdrops(std::vector<DrawItem>& items, const Rect& frame, const Rect& view) {
  const int back = sortingLayerIndex(sortingLayers().front());
  std::vector<DrawItem> out;
  out.reserve(items.size());
  for (DrawItem& item : items) {
    const Affine2 toWorld = drawnTexelsToWorld(item);
    const bool unturned = toWorld.b == 0 && toWorld.c == 0;
    const Rect b = worldBox(toWorld, *item.sprite);
    if (item.renderer->sortingLayer() != back || !unturned || !reachesPastFrame(b, frame) || item.part.w > 0) {
      out.push_back(item);
      continue;
    }
    item.fillsScreen = true;
    out.push_back(item);
    const Rect& r = item.sprite->rect;
    const auto across = stretches(toWorld.a, toWorld.tx, r.w, view.x, view.x + view.w);
    const auto along = stretches(toWorld.d, toWorld.ty, r.h, view.y, view.y + view.h);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if ((i == 1 && j == 1) || !across[size_t(i)] || !along[size_t(j)]) continue;
        const Stretch& sx = *across[size_t(i)];
        const Stretch& sy = *along[size_t(j)];
        const auto [kx, ox] = stretchMap(sx, toWorld.a, toWorld.tx);
        const auto [ky, oy] = stretchMap(sy, toWorld.d, toWorld.ty);
        DrawItem edge = item;
        edge.part = {sx.first, sy.first, sx.count, sy.count};
        edge.world = Affine2{kx, 0, 0, ky, ox, oy} * item.world;
        out.push_back(edge);
      }
  }
  items = std::move(out);
}

}  // namespace pimble
