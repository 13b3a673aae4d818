#pragma once
// Draws one sprite into an RGBA8 pixel buffer: the software renderer's inner loop.
#include <span>

#include "engine/core/math.h"
#include "engine/media/texture.h"

namespace pimble {

struct Sprite;

// `pixels` is `width` × `height`, bottom row first. `texelToPixel` takes texel coordinates of
// the sprite's rectangle ((0, 0) to (rect.w, rect.h)) to target pixels; `tint` multiplies the
// texels. Nearest-texel sampling, straight-alpha source-over blending. Degenerate or
// non-finite placements draw nothing. Returns the pixels it may have changed (empty when none).
DirtyRect rasterSprite(std::span<Rgba> pixels, int width, int height, const Affine2& texelToPixel,
                       const Sprite& sprite, Color tint);

// Source-over of `count` texels onto as many pixels under a tint: the inner loop for an unturned
// sprite drawn at its own size. `vector` takes four pixels at a time where the processor can;
// both ways give the same bytes.
void blendRun(Rgba* dst, const Rgba* src, int count, Color tint, bool vector = true);

// A colour channel 0..1 as a byte, rounded; out-of-range and NaN values are clamped.
uint8_t channelToByte(float channel);

}  // namespace pimble
