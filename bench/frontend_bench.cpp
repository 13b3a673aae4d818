// The front end's drawing on SDL's software renderer (the fallback when no accelerated renderer
// exists, and the headless screenshot): one frame of a busy menu-like scene with the house
// banner, the game's own menu scenes, and the cold start from nothing to the first frame in a
// window (SDL's dummy video driver, so it runs without a display), and in windows of a phone's
// and a tablet's size, the first frame and a resize with the pictures drawn again for them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/runner/game_setup.h"
#include "app/runner/headless_services.h"
#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/house_ads.h"
#include "device/sdl/sdl_renderer.h"
#include "device/sdl/svg_decoder.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

#if PIMBLE_WINDOW
#include "app/frontend/game_window.h"
#endif

namespace pimble {
namespace {

const std::string kDataDir = resolveDataDir({});

// Preferences the benchmark may write without touching the player's.
std::string benchPrefs() { return (std::filesystem::temp_directory_path() / "pimble-bench-prefs.txt").string(); }

// A screen drawn by SDL's software renderer on a plain surface.
struct Screen {
  SdlSurfacePtr surface;
  SdlRendererPtr sdl;
  Screen(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl(SDL_CreateSoftwareRenderer(surface.get())) {}
};

std::shared_ptr<Sprite> artOr(AssetLibrary& assets, const std::string& path, int w, int h) {
  std::string error;
  if (auto s = assets.sprite(path, error)) return s;
  auto t = std::make_shared<Texture>(w, h);
  t->setPixels(std::vector<Rgba>(size_t(w) * h, Rgba{200, 120, 180, 255}));
  return Sprite::make(t);
}

// Like the level map: a full-screen background, a logo, seven level badges with glows, six
// buttons, three babies, drifting bubbles (some turned, some see-through), the banner on top.
void BM_SoftwareFrameBusyMenu(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  Screen screen(width, height);
  EngineServices services;
  services.registry = makeGameRegistry();
  services.assets = std::make_shared<AssetLibrary>(kDataDir);
  addSvgDecoder(*services.assets);
  AssetLibrary& assets = *services.assets;
  auto renderer = std::make_unique<SdlRenderer>(*screen.sdl, false);
  SdlRenderer& sdlRenderer = *renderer;
  services.renderer = std::move(renderer);
  Engine engine(std::move(services));
  engine.setScreenSize(width, height);
  engine.createObject("Main Camera").addComponent<Camera>();
  int made = 0;
  auto add = [&](const std::string& art, Vec3 at, const char* layer, float degrees = 0, float scale = 1,
                 Color color = {}) {
    Object& o = engine.createObject("sprite" + std::to_string(made++));
    o.setLocalPosition(at);
    o.setLocalRotation(degrees);
    o.setLocalScale({scale, scale, 1});
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = artOr(assets, art, 160, 160);
    r.sortingLayerName = layer;
    r.color = color;
  };
  add("art/bg/select_level.svg", {0, 0}, "Background");
  add("art/ui/level_path.svg", {0, 0}, "Background");
  add("art/ui/logo.svg", {0, 3.4f}, "UI", 0, 0.7f);
  for (int i = 0; i < 7; ++i) {
    const Vec3 at{(i % 2 ? 1.2f : -1.2f), 2.f - float(i) * 0.8f};
    add("art/ui/level_highlight.svg", at, "UI", float(i * 10), 0.9f, {1, 1, 1, 0.6f});
    add("art/ui/level_" + std::to_string(i + 1) + ".svg", at, "UI");
  }
  const char* buttons[] = {"btn_home", "btn_sound_on", "btn_setting", "btn_more", "btn_rate", "btn_privacy"};
  for (int i = 0; i < 6; ++i) add(std::string("art/ui/") + buttons[i] + ".svg", {-2.5f + i, -4.3f}, "UI", 0, 0.6f);
  for (int i = 0; i < 3; ++i) add("art/baby/full_" + std::to_string(i) + ".svg", {-1.8f + 1.8f * i, -2.8f}, "Character", 0, 0.45f);
  for (int i = 0; i < 12; ++i)
    add("art/loading/bubble.svg", {-2.7f + 0.5f * i, -3.5f + 0.6f * float(i % 5)}, "Particle", float(i * 29), 0.8f,
        {1, 1, 1, 0.8f});

  HouseAds ads(findHouseAdPictures(kDataDir), 0);
  auto banner = ads.createBanner("bench", AdSize::SmartBanner, AdPosition::Top);
  banner->load();
  ads.update(0.1f);
  FramePainter painter(sdlRenderer, engine.assets());
  painter.paint(engine, width, height, &ads);  // uploads every picture once
  for (auto _ : state) {
    painter.paint(engine, width, height, &ads);
    SDL_RenderFlush(screen.sdl.get());
  }
  state.counters["sprites"] = made;
}
BENCHMARK(BM_SoftwareFrameBusyMenu)->Args({600, 1000})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The game's own menu scenes, loaded from data/ as the game loads them, a second in.
void BM_SoftwareFrameMenuScene(benchmark::State& state, const std::string& scene) {
  Screen screen(600, 1000);
  RunOptions options;
  options.prefsFile = benchPrefs();
  options.offline = true;
  EngineServices services = makeHeadlessServices(options, kDataDir);
  auto renderer = std::make_unique<SdlRenderer>(*screen.sdl, false);
  SdlRenderer& sdlRenderer = *renderer;
  services.renderer = std::move(renderer);
  Engine engine(std::move(services));
  engine.setScreenSize(600, 1000);
  engine.loadSceneNow(scene);
  if (engine.sceneName() != scene) {
    state.SkipWithError(("no scene " + scene).c_str());
    return;
  }
  for (int i = 0; i < 60; ++i) engine.frame(1.f / 60);
  FramePainter painter(sdlRenderer, engine.assets());
  painter.paint(engine, 600, 1000, nullptr);
  int64_t sprites = 0;
  for (const SpriteRenderer* r : engine.findAll<SpriteRenderer>()) sprites += r->sprite ? 1 : 0;
  for (auto _ : state) {
    painter.paint(engine, 600, 1000, nullptr);
    SDL_RenderFlush(screen.sdl.get());
  }
  state.counters["sprites"] = double(sprites);
}
BENCHMARK_CAPTURE(BM_SoftwareFrameMenuScene, Home, std::string("Home"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrameMenuScene, SelectChar, std::string("SelectChar"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrameMenuScene, SelectLevel, std::string("SelectLevel"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrameMenuScene, Loading, std::string("Loading"))->Unit(benchmark::kMillisecond);

#if PIMBLE_WINDOW
// From nothing to the first frame on screen: SDL video, the window and its renderer, the sound
// device (dummy driver), the engine, the start scene with its pictures decoded afresh, one
// frame drawn and presented.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  RunOptions options;
  options.prefsFile = benchPrefs();
  options.scene = state.range(0) ? "Home" : "";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::ostringstream log;
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::open(options, log, error);
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    window->step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    window.reset();
  }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Arg(0)->Arg(1)->ArgName("home")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The Home scene in a window of width × height pixels (dummy video, SDL's software renderer).
struct SizedWindow {
  std::ostringstream log;  // before the window, which writes to it
  std::unique_ptr<GameWindow> window;
  ScreenRasters* rasters = nullptr;
  std::string error;

  explicit SizedWindow(int width, int height) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    RunOptions options;
    options.prefsFile = benchPrefs();
    options.scene = "Home";
    options.offline = true;
    window = GameWindow::open(options, log, error);
    if (!window) return;
    resize(width, height);
    if (auto* r = dynamic_cast<SdlRenderer*>(&window->engine().renderer())) rasters = r->screenRasters();
    if (!rasters) error = "the window draws no screen rasters";
  }
  void resize(int width, int height) { SDL_SetWindowSize(window->window(), width, height); }
  // Frames until every picture asked for is on the renderer at the window's density; the
  // longest frame on the way.
  double stepUntilSharp() {
    double longest = 0;
    do {
      const auto start = std::chrono::steady_clock::now();
      window->step();
      longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    } while (rasters->stats().waiting > 0);
    return longest;
  }
  // The longest of a few frames with nothing left to rasterise: what drawing itself costs.
  double steadyFrame() {
    double longest = 0;
    for (int i = 0; i < 10; ++i) {
      const auto start = std::chrono::steady_clock::now();
      window->step();
      longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return longest;
  }
};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From nothing to the first frame in a window of this size (the time reported), then on until
// every picture is at the window's density; the memory the rasters take then.
void BM_WindowFirstFrameAtSize(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  double sharp = 0, longest = 0, megabytes = 0, steady = 0, scaled = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    SizedWindow w(width, height);
    if (!w.error.empty()) {
      state.SkipWithError(w.error.c_str());
      return;
    }
    w.window->step();
    state.SetIterationTime(secondsSince(start));
    longest = std::max(longest, w.stepUntilSharp());
    sharp = std::max(sharp, secondsSince(start));
    megabytes = double(w.rasters->stats().bytes) / double(1 << 20);
    steady = std::max(steady, w.steadyFrame());
    // The same frames drawn from the engine's own textures, scaled to the window as before.
    if (auto* r = dynamic_cast<SdlRenderer*>(&w.window->engine().renderer())) r->useScreenRasters(nullptr);
    scaled = std::max(scaled, w.steadyFrame());
  }
  state.counters["steady_frame_ms"] = steady * 1000;
  state.counters["scaled_frame_ms"] = scaled * 1000;
  state.counters["all_sharp_ms"] = sharp * 1000;
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["raster_MiB"] = megabytes;
}
BENCHMARK(BM_WindowFirstFrameAtSize)->Args({600, 1000})->Args({1080, 1800})->Args({1440, 2400})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A window showing Home sharp at another size is resized to this one: the time until every
// picture is at the new density (reported), the longest frame meanwhile, and the memory after.
void BM_WindowResizeToSize(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  const bool fromLarger = width <= 600;
  double longest = 0, megabytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SizedWindow w(fromLarger ? 1080 : 600, fromLarger ? 1800 : 1000);
    if (!w.error.empty()) {
      state.SkipWithError(w.error.c_str());
      return;
    }
    w.stepUntilSharp();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    w.resize(width, height);
    longest = std::max(longest, w.stepUntilSharp());
    state.SetIterationTime(secondsSince(start));
    megabytes = double(w.rasters->stats().bytes) / double(1 << 20);
  }
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["raster_MiB"] = megabytes;
}
BENCHMARK(BM_WindowResizeToSize)->Args({600, 1000})->Args({1080, 1800})->Args({1440, 2400})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace pimble
