// One software-rendered frame at the game's screen size: 100 sprites of assorted sizes,
// some turned, scaled, flipped or see-through, over a full-screen background.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bare_engine.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/setup/engine_components.h"
#include "engine/scene/registry.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

// A striped disc on a clear square, the usual shape of a sprite; `opaque` fills the square.
std::shared_ptr<Texture> picture(int w, int h, bool opaque = false) {
  std::vector<Rgba> pixels(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixel centres are measured from the middle as fractions of the width and height, so 0.25
      // is the squared radius 0.5: the disc touches all four edges, and becomes an ellipse when w
      // and h differ.
      const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
      const bool inside = opaque || dx * dx + dy * dy < 0.25f;
      // The casts wrap at 256, which makes the stripes: red climbs to 252 at x = 36 and restarts
      // at 3 at x = 37. Blue alternates in 8-pixel checks.
      pixels[size_t(y) * w + x] = {uint8_t(x * 7), uint8_t(y * 5), uint8_t((x / 8 + y / 8) % 2 ? 200 : 60),
                                   uint8_t(inside ? 255 : 0)};
    }
  auto t = std::make_shared<Texture>(w, h);
  t->setPixels(std::move(pixels));
  return t;
}

void BM_SoftwareFrame100Sprites(benchmark::State& state) {
  Engine engine(bareServices(3));
  Camera& camera = engine.createObject("Main Camera").addComponent<Camera>();

  Object& background = engine.createObject("background");
  auto& bg = background.addComponent<SpriteRenderer>();
  bg.sprite = Sprite::make(picture(600, 1000, true));
  bg.sortingLayerName = "Background";

  // Made once and shared, so the 99 sprites draw from three textures, 33 sprites to each.
  const auto small = picture(64, 64), medium = picture(128, 128), large = picture(256, 200);
  for (int i = 0; i < 99; ++i) {
    Object& o = engine.createObject("sprite" + std::to_string(i));
    // Nine columns by eleven rows centred on the origin: i = 0 lands at (-2.8, -4.5), i = 98 at
    // (2.8, 4.5).
    o.setLocalPosition({float(i % 9) * 0.7f - 2.8f, float(i / 9) * 0.9f - 4.5f, 0});
    o.setLocalRotation(i % 4 == 0 ? float(i * 13) : 0.f);
    o.setLocalScale({i % 5 == 0 ? 1.5f : 1.f, 1, 1});
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::make(i % 3 == 0 ? large : i % 3 == 1 ? medium : small);
    r.sortingOrder = i % 7;
    r.flipX = i % 6 == 0;
    // Remainder 1 never meets the turned sprites' remainder 0, so no sprite is both turned and
    // see-through.
    if (i % 4 == 1) r.color = {1, 0.8f, 0.6f, 0.7f};
  }

  SoftwareRenderer renderer;
  Texture target(600, 1000);
  // No engine frame runs here, so each pass draws the same still scene into the same target, and
  // setup stays untimed.
  for (auto _ : state) {
    renderer.renderCamera(engine, camera, target);
    benchmark::DoNotOptimize(target.pixels().data());
  }
}
BENCHMARK(BM_SoftwareFrame100Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimble
