// The software renderer's blend on a full 600 × 1000 frame: one unturned sprite at its own size
// and 50 % alpha over the frame, and beside it the plain memory traffic the blend cannot avoid
// (read the sprite, read and write the frame), to compare the two.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_raster.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

constexpr int kWidth = 600, kHeight = 1000;

std::vector<Rgba> pattern(uint8_t alpha) {
  std::vector<Rgba> p(size_t(kWidth) * kHeight);
  for (size_t i = 0; i < p.size(); ++i) p[i] = {uint8_t(i * 7), uint8_t(i / 600), uint8_t(i * 13 / 7), alpha};
  return p;
}

void BM_BlendFullFrameHalfAlpha(benchmark::State& state) {
  auto texture = std::make_shared<Texture>(kWidth, kHeight);
  texture->setPixels(pattern(128));
  Sprite sprite;
  sprite.texture = texture;
  sprite.rect = {0, 0, float(kWidth), float(kHeight)};
  std::vector<Rgba> frame = pattern(255);
  const Affine2 identity{1, 0, 0, 1, 0, 0};
  for (auto _ : state) {
    rasterSprite(frame, kWidth, kHeight, identity, sprite, {1, 1, 1, 1});
    benchmark::DoNotOptimize(frame.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4 * 3);
}
BENCHMARK(BM_BlendFullFrameHalfAlpha)->Unit(benchmark::kMicrosecond);

// The least a blend can move: every source and frame byte read, every frame byte written.
void BM_MemoryTrafficOfAFullFrameBlend(benchmark::State& state) {
  const std::vector<Rgba> source = pattern(128);
  std::vector<Rgba> frame = pattern(255);
  const size_t words = frame.size() * sizeof(Rgba) / sizeof(uint64_t);
  for (auto _ : state) {
    const auto* s = reinterpret_cast<const uint64_t*>(source.data());
    auto* d = reinterpret_cast<uint64_t*>(frame.data());
    for (size_t i = 0; i < words; ++i) d[i] = (d[i] >> 1 & 0x7f7f7f7f7f7f7f7full) + (s[i] >> 1 & 0x7f7f7f7f7f7f7f7full);
    benchmark::DoNotOptimize(frame.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4 * 3);
}
BENCHMARK(BM_MemoryTrafficOfAFullFrameBlend)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimble
