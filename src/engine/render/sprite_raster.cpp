#include "engine/render/sprite_raster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PIMBLE_RASTER_AVX2 1  // built for every x86-64, used where the processor has it
#endif

#include "engine/render/sprite.h"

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

#if defined(__SSE2__)
// div255 on eight 16-bit lanes at once; every lane holds at most 255 × 255. With t = x + 128,
// (t × 257) >> 16 equals (t + (t >> 8)) >> 8 for every t below 65536.
inline __m128i div255x8(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// blend() on two pixels widened to 16-bit lanes (r, g, b, a, r, g, b, a). The alpha lane takes
// 255 as its source factor: a × 255 / 255 + dst.a × keep / 255 rounds exactly as
// a + div255(dst.a × keep), and a = 0 or 255 come out as blend()'s shortcuts do, so every pixel
// matches the scalar path.
template <bool kTinted>
inline __m128i blendTwo(__m128i src, __m128i dst, __m128i tint) {
  if constexpr (kTinted) src = div255x8(_mm_mullo_epi16(src, tint));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  const __m128i factor = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
  return div255x8(_mm_add_epi16(_mm_mullo_epi16(src, factor), _mm_mullo_epi16(dst, keep)));
}
#endif

#if PIMBLE_RASTER_AVX2
__attribute__((target("avx2"))) inline __m256i div255x16(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// The same as blendTwo on four pixels (two per 128-bit half, which AVX2 keeps apart), given
// each pixel's alpha in all four of its lanes.
__attribute__((target("avx2"))) inline __m256i blendFour(__m256i src, __m256i dst, __m256i a) {
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  const __m256i factor = _mm256_blend_epi16(a, _mm256_set1_epi16(255), 0x88);  // 255 in the alpha lanes
  return div255x16(_mm256_add_epi16(_mm256_mullo_epi16(src, factor), _mm256_mullo_epi16(dst, keep)));
}

// Eight pixels at a time; returns how many it blended (a multiple of eight).
template <bool kTinted>
__attribute__((target("avx2"))) int blendEights(Rgba* dst, const Rgba* src, int count, const Tint& tint) {
  const auto t = [](uint32_t v) { return static_cast<short>(v); };
  const __m256i tintLanes = _mm256_set_epi16(t(tint.a), t(tint.b), t(tint.g), t(tint.r), t(tint.a), t(tint.b),
                                             t(tint.g), t(tint.r), t(tint.a), t(tint.b), t(tint.g), t(tint.r),
                                             t(tint.a), t(tint.b), t(tint.g), t(tint.r));
  // Byte picks that spread each pixel's alpha over its four 16-bit lanes (-128 gives 0).
  const __m256i alphaLow = _mm256_setr_epi8(3, -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128, 7, -128, 7, -128,
                                            3, -128, 3, -128, 3, -128, 3, -128, 7, -128, 7, -128, 7, -128, 7, -128);
  const __m256i alphaHigh = _mm256_add_epi8(alphaLow, _mm256_and_si256(_mm256_cmpgt_epi8(alphaLow, _mm256_setzero_si256()),
                                                                         _mm256_set1_epi8(8)));
  const __m256i zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i sLow = _mm256_unpacklo_epi8(s, zero), sHigh = _mm256_unpackhi_epi8(s, zero);
    __m256i aLow, aHigh;
    if constexpr (kTinted) {
      sLow = div255x16(_mm256_mullo_epi16(sLow, tintLanes));
      sHigh = div255x16(_mm256_mullo_epi16(sHigh, tintLanes));
      aLow = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLow, 0xFF), 0xFF);
      aHigh = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHigh, 0xFF), 0xFF);
    } else {
      aLow = _mm256_shuffle_epi8(s, alphaLow);
      aHigh = _mm256_shuffle_epi8(s, alphaHigh);
    }
    const __m256i low = blendFour(sLow, _mm256_unpacklo_epi8(d, zero), aLow);
    const __m256i high = blendFour(sHigh, _mm256_unpackhi_epi8(d, zero), aHigh);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(low, high));
  }
  return i;
}
#endif

// Blends `count` texels onto as many pixels, one for one: an unturned sprite drawn at its own
// size. Four pixels at a time where the processor allows.
template <bool kTinted>
void blendSpan(Rgba* dst, const Rgba* src, int count, const Tint& tint, bool vector = true) {
  int i = 0;
#if PIMBLE_RASTER_AVX2
  if (vector && __builtin_cpu_supports("avx2")) i = blendEights<kTinted>(dst, src, count, tint);
#endif
#if defined(__SSE2__)
  const auto t = [](uint32_t v) { return static_cast<short>(v); };
  const __m128i tintLanes = _mm_set_epi16(t(tint.a), t(tint.b), t(tint.g), t(tint.r), t(tint.a), t(tint.b), t(tint.g), t(tint.r));
  const __m128i zero = _mm_setzero_si128();
  for (; vector && i + 4 <= count; i += 4) {  // what is left after the eights, or all without AVX2
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i low = blendTwo<kTinted>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tintLanes);
    const __m128i high = blendTwo<kTinted>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tintLanes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
  }
#else
  (void)vector;
#endif
  for (; i < count; ++i) blend<kTinted>(dst[i], src[i], tint);
}

// One row: texel coordinates start at (u, v) for the first pixel and step by (du, dv); they
// already include the rectangle's corner. Computed from the start each time rather than
// summed, so long rows do not drift. Unturned sprites (dv == 0) read a single texel row.
template <bool kTinted, bool kUnturned>
void fillRow(Rgba* dst, int count, float u, float v, float du, float dv, const Source& s, const Tint& tint) {
  // The span is exact up to rounding; the clamps keep edge pixels inside the rectangle.
  const Rgba* texelRow = s.texels + ptrdiff_t(std::clamp(int(v), s.yMin, s.yMax)) * s.stride;
  if constexpr (kUnturned) {
    // At one texel per pixel, int(u + i) is int(u) + i throughout when it is so at the last
    // pixel (rounding can only push it one up, once, for good), and the clamps do nothing when
    // both ends lie inside the rectangle: then the texels are read as one run.
    if (du == 1.f && u >= 0 && count > 0 && u + float(count) < 8388608.f) {
      const int first = int(u);
      if (int(u + float(count - 1)) == first + count - 1 && first >= s.xMin && first + count - 1 <= s.xMax) {
        blendSpan<kTinted>(dst, texelRow + first, count, tint);
        return;
      }
    }
  }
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

void blendRun(Rgba* dst, const Rgba* src, int count, Color color, bool vector) {
  const Tint tint{channelToByte(color.r), channelToByte(color.g), channelToByte(color.b), channelToByte(color.a)};
  if (tint.identity())
    blendSpan<false>(dst, src, count, tint, vector);
  else
    blendSpan<true>(dst, src, count, tint, vector);
}

uint8_t channelToByte(float channel) {
  if (!(channel > 0)) return 0;  // also NaN
  return channel >= 1 ? 255 : uint8_t(std::lround(channel * 255));
}

DirtyRect rasterSprite(std::span<Rgba> pixels, int width, int height, const Affine2& texelToPixel,
                       const Sprite& sprite, Color color) {
  if (!sprite.texture || sprite.texture->pixels().empty() || width <= 0 || height <= 0 ||
      pixels.size() < size_t(width) * size_t(height))
    return {};
  if (!(sprite.rect.w > 0 && sprite.rect.h > 0 && std::isfinite(sprite.rect.x) && std::isfinite(sprite.rect.y)))
    return {};
  const Texture& texture = *sprite.texture;
  const float rw = std::min(sprite.rect.w, kCoordLimit), rh = std::min(sprite.rect.h, kCoordLimit);
  const Affine2 inv = texelToPixel.inverse();
  const float terms[] = {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
  if (texelToPixel.determinant() == 0 ||
      !std::all_of(std::begin(terms), std::end(terms), [](float t) { return std::isfinite(t); }))
    return {};

  float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{rw, 0}, Vec2{0, rh}, Vec2{rw, rh}}) {
    const Vec2 p = texelToPixel.apply(corner);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY))) return {};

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
  int visitedX0 = width, visitedX1 = -1, visitedY0 = height, visitedY1 = -1;
  for (int y = y0; y <= y1; ++y) {
    const float py = float(y) + 0.5f;
    const float uRow = inv.c * py + inv.tx, vRow = inv.d * py + inv.ty;
    float lo = spanLo, hi = spanHi;
    clipSpan(inv.a, uRow, rw, lo, hi);
    clipSpan(inv.b, vRow, rh, lo, hi);
    if (!(lo < hi)) continue;
    const int x0 = std::max(0, ceilToInt(lo - 0.5f)), x1 = std::min(width - 1, ceilToInt(hi - 0.5f) - 1);
    if (x0 > x1) continue;
    visitedX0 = std::min(visitedX0, x0), visitedX1 = std::max(visitedX1, x1);
    visitedY0 = std::min(visitedY0, y), visitedY1 = y;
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
  if (visitedX1 < 0) return {};
  return {visitedX0, visitedY0, visitedX1 - visitedX0 + 1, visitedY1 - visitedY0 + 1};
}

}  // namespace pimble
