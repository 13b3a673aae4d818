#include "platform/sprite_raster.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite.h"

namespace pimble {
namespace {

// Far beyond any picture, small enough that casts to int stay defined.
constexpr float kCoordLimit = 1e7f;

int floorToInt(float v) { return std::isnan(v) ? 0 : int(std::floor(std::clamp(v, -kCoordLimit, kCoordLimit))); }
int ceilToInt(float v) { return std::isnan(v) ? 0 : int(std::ceil(std::clamp(v, -kCoordLimit, kCoordLimit))); }

// x / 255 rounded, exact for 0..65535.
inline uint32_t div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Narrows [lo, hi) to the x where k * x + m lies in [0, range).
void clipSpan(float k, float m, float range, float& lo, float& hi) {
  if (k == 0) {
    if (!(m >= 0 && m < range)) hi = lo;
    return;
  }
  float a = -m / k, b = (range - m) / k;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

// Where texels come from: the sprite's rectangle, clamped to the texture's edge.
struct Source {
  const Rgba* texels;
  int stride;
  int xMin, xMax, yMin, yMax;
};

struct Tint {
  uint32_t r, g, b, a;
  bool identity() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Source-over on straight alpha: rgb = src * a + dst * (1 - a), alpha = a + dst * (1 - a),
// which is also how SDL's blend mode mixes, so both front ends agree.
template <bool kTinted>
inline void blend(Rgba& dst, Rgba src, const Tint& tint) {
  uint32_t a = src.a;
  if constexpr (kTinted) a = div255(a * tint.a);
  if (a == 0) return;
  uint32_t r = src.r, g = src.g, b = src.b;
  if constexpr (kTinted) r = div255(r * tint.r), g = div255(g * tint.g), b = div255(b * tint.b);
  if (a == 255) {
    dst = {uint8_t(r), uint8_t(g), uint8_t(b), 255};
    return;
  }
  const uint32_t keep = 255 - a;
  dst = {uint8_t(div255(r * a + dst.r * keep)), uint8_t(div255(g * a + dst.g * keep)),
         uint8_t(div255(b * a + dst.b * keep)), uint8_t(a + div255(dst.a * keep))};
}

// One row: texel coordinates start at (u, v) for the first pixel and step by (du, dv); they
// already include the rectangle's corner. Computed from the start each time rather than
// summed, so long rows do not drift. Unturned sprites (dv == 0) read a single texel row.
template <bool kTinted, bool kUnturned>
void fillRow(Rgba* dst, int count, float u, float v, float du, float dv, const Source& s, const Tint& tint) {
  // The span is exact up to rounding; the clamps keep edge pixels inside the rectangle.
  const Rgba* texelRow = s.texels + ptrdiff_t(std::clamp(int(v), s.yMin, s.yMax)) * s.stride;
  for (int i = 0; i < count; ++i) {
    const float fi = float(i);
    const int tx = std::clamp(int(u + du * fi), s.xMin, s.xMax);
    if constexpr (kUnturned) {
      blend<kTinted>(dst[i], texelRow[tx], tint);
    } else {
      const int ty = std::clamp(int(v + dv * fi), s.yMin, s.yMax);
      blend<kTinted>(dst[i], s.texels[ptrdiff_t(ty) * s.stride + tx], tint);
    }
  }
}

template <bool kTinted>
void fillRow(Rgba* dst, int count, float u, float v, float du, float dv, const Source& s, const Tint& tint) {
  if (dv == 0)
    fillRow<kTinted, true>(dst, count, u, v, du, dv, s, tint);
  else
    fillRow<kTinted, false>(dst, count, u, v, du, dv, s, tint);
}

}  // namespace

uint8_t channelToByte(float channel) {
  if (!(channel > 0)) return 0;  // also NaN
  return channel >= 1 ? 255 : uint8_t(std::lround(channel * 255));
}

void rasterSprite(std::span<Rgba> pixels, int width, int height, const Affine2& texelToPixel, const Sprite& sprite,
                  Color color) {
  if (!sprite.texture || sprite.texture->pixels().empty() || width <= 0 || height <= 0 ||
      pixels.size() < size_t(width) * size_t(height))
    return;
  if (!(sprite.rect.w > 0 && sprite.rect.h > 0 && std::isfinite(sprite.rect.x) && std::isfinite(sprite.rect.y)))
    return;
  const Texture& texture = *sprite.texture;
  const float rw = std::min(sprite.rect.w, kCoordLimit), rh = std::min(sprite.rect.h, kCoordLimit);
  const Affine2 inv = texelToPixel.inverse();
  const float terms[] = {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
  if (texelToPixel.determinant() == 0 ||
      !std::all_of(std::begin(terms), std::end(terms), [](float t) { return std::isfinite(t); }))
    return;

  float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{rw, 0}, Vec2{0, rh}, Vec2{rw, rh}}) {
    const Vec2 p = texelToPixel.apply(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY))) return;

  const int left = floorToInt(sprite.rect.x), bottom = floorToInt(sprite.rect.y);
  const Source source{texture.pixels().data(), texture.width(),
                      std::clamp(left, 0, texture.width() - 1),
                      std::clamp(left + int(std::ceil(rw)) - 1, 0, texture.width() - 1),
                      std::clamp(bottom, 0, texture.height() - 1),
                      std::clamp(bottom + int(std::ceil(rh)) - 1, 0, texture.height() - 1)};
  const Tint tint{channelToByte(color.r), channelToByte(color.g), channelToByte(color.b), channelToByte(color.a)};
  const bool tinted = !tint.identity();

  // Visit only pixels whose centre (+0.5) falls inside the sprite: per row, the x where both
  // texel coordinates are in range.
  const int y0 = std::max(0, ceilToInt(minY - 0.5f)), y1 = std::min(height - 1, floorToInt(maxY - 0.5f));
  const float spanLo = std::max(0.f, minX), spanHi = std::min(float(width), maxX);
  for (int y = y0; y <= y1; ++y) {
    const float py = float(y) + 0.5f;
    const float uRow = inv.c * py + inv.tx, vRow = inv.d * py + inv.ty;
    float lo = spanLo, hi = spanHi;
    clipSpan(inv.a, uRow, rw, lo, hi);
    clipSpan(inv.b, vRow, rh, lo, hi);
    if (!(lo < hi)) continue;
    const int x0 = std::max(0, ceilToInt(lo - 0.5f)), x1 = std::min(width - 1, ceilToInt(hi - 0.5f) - 1);
    if (x0 > x1) continue;
    const float px = float(x0) + 0.5f;
    // Start values are clamped to the rectangle so the int conversions stay defined.
    const float u = std::clamp(inv.a * px + uRow, 0.f, rw) + float(left);
    const float v = std::clamp(inv.b * px + vRow, 0.f, rh) + float(bottom);
    Rgba* row = pixels.data() + size_t(y) * size_t(width) + x0;
    if (tinted)
      fillRow<true>(row, x1 - x0 + 1, u, v, inv.a, inv.b, source, tint);
    else
      fillRow<false>(row, x1 - x0 + 1, u, v, inv.a, inv.b, source, tint);
  }
}

}  // namespace pimble
