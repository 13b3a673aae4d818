// The photo of the last level: taking it (the wardrobe scene drawn once through the photo
// camera into its 480 x 640 target on the software renderer, then copied opaque into the
// frame) and keeping it (encoding the 24-bit PNG and finding its free name). Goals: taking it
// under 25 ms and keeping it under 100 ms, so neither tap stalls the game for more than a few
// frames, far from the 700 ms a phone counts as frozen. And the game's frames around a kept photo,
// written as on the desktop (encoded and written on a thread aside): goal, no frame of the
// game thread above 16.7 ms from the tap on the tick until the cheer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/runner/game_setup.h"
#include "photo/capture.h"
#include "photo/photo_name.h"
#include "engine/assets/asset_library.h"
#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "engine/media/png.h"
#include "device/sdl/desktop_device.h"
#include "device/sdl/svg_decoder.h"
#include "engine/render/software_renderer.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

struct WardrobeGame {
  std::unique_ptr<Engine> engine;
  Capture* capture = nullptr;

  // With a pictures folder, photos are kept there as the desktop keeps them.
  explicit WardrobeGame(const std::string& pictures = "") {
    const std::string dataDir = resolveDataDir({});
    RunOptions options;
    options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-photo-prefs.txt").string();
    EngineServices services = makeGameServices(options, dataDir);
    if (!pictures.empty()) services.device = std::make_unique<DesktopDevice>(pictures, [](const std::string&) { return true; });
    addSvgDecoder(*services.assets);
    services.renderer = std::make_unique<SoftwareRenderer>();
    engine = std::make_unique<Engine>(std::move(services));
    engine->loadSceneNow("Play7");
    for (int i = 0; i < 120; ++i) engine->frame(1.f / 60);
    if (Object* button = engine->find("BtnCamera")) capture = button->getComponent<Capture>();
  }
  ~WardrobeGame() {
    if (engine && engine->assets()) engine->assets()->releaseEngine(*engine);
  }
};

void BM_TakePhoto(benchmark::State& state) {
  WardrobeGame game;
  if (!game.capture) {
    state.SkipWithError("Play7 has no camera button");
    return;
  }
  for (auto _ : state) {
    game.capture->onPointerDown();
    benchmark::DoNotOptimize(game.capture->photo().get());
  }
}

void BM_KeepPhoto(benchmark::State& state) {
  WardrobeGame game;
  if (!game.capture) {
    state.SkipWithError("Play7 has no camera button");
    return;
  }
  game.capture->onPointerDown();
  const Texture& photo = *game.capture->photo();
  const std::tm now = SystemClock().localNow();
  for (auto _ : state) {
    std::vector<uint8_t> png = encodePng(photo, PngChannels::Rgb);
    auto path = freePhotoPath(now, [](const std::string&) { return false; });
    benchmark::DoNotOptimize(png.data());
    benchmark::DoNotOptimize(path);
  }
}

// One photo kept per iteration, the game running at 60 frames a second meanwhile; reports the
// longest game-thread frame between the tap on the tick and the cheer.
void BM_FramesWhileKeepingPhoto(benchmark::State& state) {
  const auto pictures = std::filesystem::temp_directory_path() / "pimble-bench-photo-pictures";
  std::filesystem::remove_all(pictures);
  WardrobeGame game(pictures.string());
  if (!game.capture) {
    state.SkipWithError("Play7 has no camera button");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double longestMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.capture->onPointerDown();
    const size_t cheers = game.engine->journal().sounds.size();
    state.ResumeTiming();
    auto start = Clock::now();
    game.capture->save();  // the tick's own frame
    game.engine->frame(1.f / 60);
    longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    for (int frame = 0; frame < 600 && game.engine->journal().sounds.size() == cheers; ++frame) {
      start = Clock::now();
      game.engine->frame(1.f / 60);
      longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
    }
  }
  state.counters["longest_frame_ms"] = longestMs;
  std::filesystem::remove_all(pictures);
}

BENCHMARK(BM_TakePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesWhileKeepingPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KeepPhoto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimble
