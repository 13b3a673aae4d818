// The grown-up gate on the home screen: bringing it up (building its piece over the scene, its
// pictures already decoded once) and answering it, and a frame while it shows with a finger on
// one of its keys. Goals: bringing it up well under a frame (16.7 ms) so the tap that asked for it
// answers at once; a frame with the gate under a millisecond without drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/gate/parental_gate.h"
#include "device/sdl/svg_decoder.h"

namespace pimble {
namespace {

constexpr const char* kAddress = "https://maker.example/privacy/";

struct HomeWithGate {
  std::shared_ptr<AssetLibrary> assets;
  std::unique_ptr<Engine> engine;

  HomeWithGate() {
    RunOptions options;
    options.offline = true;
    options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-gate-prefs.txt").string();
    EngineServices services = makeGameServices(options, resolveDataDir({}));
    addSvgDecoder(*services.assets);
    services.parentalGate = true;
    assets = services.assets;
    engine = std::make_unique<Engine>(std::move(services));
    engine->loadSceneNow("Home");
    for (int f = 0; f < 30; ++f) engine->frame(1 / 60.f);
  }
  ~HomeWithGate() {
    engine->gate().close();
    engine->frame(0);
    assets->releaseEngine(*engine);
  }
  bool ok() const { return engine->sceneName() == "Home"; }
};

void BM_GateShowAndClose(benchmark::State& state) {
  HomeWithGate home;
  if (!home.ok()) return state.SkipWithError("Home does not load");
  Engine& e = *home.engine;
  for (auto _ : state) {
    e.openUrl(kAddress);
    if (!e.gate().overlay()) return state.SkipWithError("the gate did not show");
    e.gate().close();
    e.frame(0);  // its picture goes at the end of the frame
  }
}
BENCHMARK(BM_GateShowAndClose)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAKeyHeld(benchmark::State& state) {
  HomeWithGate home;
  if (!home.ok()) return state.SkipWithError("Home does not load");
  Engine& e = *home.engine;
  e.openUrl(kAddress);
  Object* key = e.gate().overlay() ? e.gate().overlay()->findChild("Key5") : nullptr;
  if (!key) return state.SkipWithError("the gate did not show");
  e.frame(0);
  e.input().queuePointerDown(mainCamera(e)->worldToScreen(key->position()));
  // No time passes, so the gate never times out however many frames run.
  for (auto _ : state) e.frame(0);
  if (!e.gate().showing()) state.SkipWithError("the gate went");
}
BENCHMARK(BM_FrameWithAKeyHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimble
