// The paint surface over a recorded stroke: a finger zigzagging across a 512 × 512 mask with a
// 40-pixel brush, one stamp, two coverage queries and the upload to an SDL texture per frame,
// done the plain way (whole box visited, whole texture scanned per query and uploaded per stamp)
// and the game's way. Reports both per frame and how many times faster the game's way is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "app/runner/game_setup.h"
#include "app/runner/headless_services.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/sdl_renderer.h"
#include "device/sdl/svg_decoder.h"

#include "painting/paint_surface.h"
#include "engine/core/math.h"
#include "device/sdl/sdl_ptr.h"
#include "device/sdl/texture_cache.h"
#include "support/literal_paint.h"

namespace pimble {
namespace {

constexpr int kSide = 512;
constexpr int kBrushBox = 40;
constexpr float kBrushRadius = 20;

// Brush offsets from the surface's centre in world units, one a frame: rows 0.3 units apart,
// crossed at 0.08 units a frame (about 5 units a second at 60 frames a second).
std::vector<Vec2> recordedStroke() {
  std::vector<Vec2> points;
  bool rightward = true;
  for (float y = -2.2f; y <= 2.2f; y += 0.3f, rightward = !rightward)
    for (float x = -2.3f; x <= 2.3f; x += 0.08f) points.push_back({rightward ? x : -x, y});
  return points;
}

Texture picture(Rgba colour) {
  Texture t(kSide, kSide);
  t.setPixels(std::vector<Rgba>(size_t(kSide) * kSide, colour));
  t.takeDirtyRect();
  return t;
}

struct Screen {
  SdlSurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 600, 1000, 32, SDL_PIXELFORMAT_ARGB8888)};
  SdlRendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
};

using Clock = std::chrono::steady_clock;

// state.range(0): 0 paints a mask on (Draw onto a cleared surface), 1 wipes one off (Clear).
void BM_PaintStrokeFrame(benchmark::State& state) {
  const bool draw = state.range(0) == 0;
  const std::vector<Vec2> stroke = recordedStroke();
  const Texture mask = picture({90, 200, 110, 255});
  Screen screen;
  SdlTextureCache plainCache(*screen.sdl, false), ourCache(*screen.sdl, false);
  double plainSeconds = 0, ourSeconds = 0;
  float sink = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // Each pass starts from a fresh surface, uploaded once before the stroke.
    Texture plain = picture(draw ? Rgba{90, 200, 110, 0} : Rgba{90, 200, 110, 255});
    Texture ours = plain;
    plainCache.get(plain);
    ourCache.get(ours);
    testing::LiteralPaint literal(plain);
    PaintSurface surface(ours);
    const int countPixels = literal.countPixels();
    const auto rule = draw ? testing::LiteralPaint::Rule::Draw : testing::LiteralPaint::Rule::Clear;

    const auto plainStart = Clock::now();
    for (const Vec2 at : stroke) {
      literal.stamp(rule, testing::LiteralPaint::centre(at.x, kSide), testing::LiteralPaint::centre(at.y, kSide),
                    kBrushBox, kBrushRadius, &mask);
      sink += literal.coverage() + literal.coverage();
      plain.markChanged(0, 0, kSide - 1, kSide - 1);  // the whole texture goes up after each stamp
      benchmark::DoNotOptimize(plainCache.get(plain));
    }
    const auto ourStart = Clock::now();
    for (const Vec2 at : stroke) {
      surface.stamp(draw ? BrushRule::Draw : BrushRule::Clear, brushCentre(at.x, kSide), brushCentre(at.y, kSide),
                    kBrushBox, kBrushRadius, &mask);
      sink += coveragePercent(surface.visiblePixels(), countPixels) + coveragePercent(surface.visiblePixels(), countPixels);
      benchmark::DoNotOptimize(ourCache.get(ours));
    }
    const auto end = Clock::now();
    plainSeconds += std::chrono::duration<double>(ourStart - plainStart).count();
    ourSeconds += std::chrono::duration<double>(end - ourStart).count();
    frames += int64_t(stroke.size());
    state.SetIterationTime(std::chrono::duration<double>(end - ourStart).count());
    if (ours.pixels() != plain.pixels()) state.SkipWithError("the two surfaces differ");
  }
  benchmark::DoNotOptimize(sink);
  state.counters["plain_us_per_frame"] = plainSeconds / double(frames) * 1e6;
  state.counters["ours_us_per_frame"] = ourSeconds / double(frames) * 1e6;
  state.counters["times_faster"] = plainSeconds / ourSeconds;
  state.counters["frames"] = double(frames);
}
// Each pass runs both surfaces, so a fixed number of passes keeps the plain one from taking minutes.
BENCHMARK(BM_PaintStrokeFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A whole frame of level 6 while the child washes the mask off: the game's frame with the sponge
// rubbing (a stamp, the step's coverage tests) and the frame drawn by SDL's software renderer,
// the fallback when no accelerated renderer exists, with the mask's changed rectangle uploaded.
void BM_WashingTheMaskFrame(benchmark::State& state) {
  Screen screen;
  RunOptions options;
  options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-prefs.txt").string();
  options.offline = true;
  EngineServices services = makeHeadlessServices(options, resolveDataDir({}));
  auto renderer = std::make_unique<SdlRenderer>(*screen.sdl, false);
  SdlRenderer& sdlRenderer = *renderer;
  services.renderer = std::move(renderer);
  Engine engine(std::move(services));
  engine.setScreenSize(600, 1000);
  engine.loadSceneNow("Play6");
  if (engine.sceneName() != "Play6") {
    state.SkipWithError("no scene Play6");
    return;
  }
  for (int i = 0; i < 120; ++i) engine.frame(1.f / 60);
  FramePainter painter(sdlRenderer, engine.assets());
  Camera* camera = mainCamera(engine);
  auto finger = [&](Vec2 world) { return camera->worldToScreen({world.x, world.y, 0}); };
  engine.input().queuePointerDown(finger({-1.9f, -3.5f}));
  engine.frame(1.f / 60);
  painter.paint(engine, 600, 1000, nullptr);
  // Back and forth across the forehead, where the mask is, a little lower each pass.
  float x = -1.5f, dx = 0.06f, y = 1.9f;
  const auto uploadedBefore = sdlRenderer.cache().stats().pixelsUploaded;
  int64_t frames = 0;
  for (auto _ : state) {
    x += dx;
    if (x > 1.5f || x < -1.5f) dx = -dx, y = y > 0.4f ? y - 0.1f : 1.9f;
    engine.input().queuePointerMove(finger({x, y}));
    engine.frame(1.f / 60);
    painter.paint(engine, 600, 1000, nullptr);
    SDL_RenderFlush(screen.sdl.get());
    ++frames;
  }
  state.counters["pixels_uploaded_per_frame"] =
      double(sdlRenderer.cache().stats().pixelsUploaded - uploadedBefore) / double(std::max<int64_t>(frames, 1));
}
BENCHMARK(BM_WashingTheMaskFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimble
