// Building a game scene's objects from its data, as a scene load does before the old scene
// goes: every object, component and field, with the pieces it places expanded (pictures and
// sounds are cached after the first build, as they are in play). Goal: Play1, the busiest
// scene, builds in under 5 ms, so a scene change stays within a frame or two.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/assets/scene_loader.h"
#include "device/sdl/svg_decoder.h"

namespace pimble {
namespace {

int64_t countObjects(const Object& o) {
  int64_t n = 1;
  for (const auto& c : o.children()) n += countObjects(*c);
  return n;
}

void BM_BuildScene(benchmark::State& state, const std::string& scene) {
  const std::string dataDir = resolveDataDir({});
  RunOptions options;
  options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-prefs.txt").string();
  EngineServices services = makeGameServices(options, dataDir);
  addSvgDecoder(*services.assets);
  std::shared_ptr<AssetLibrary> assets = services.assets;
  Engine engine(std::move(services));
  DataSceneSource source(dataDir, assets);
  std::vector<std::unique_ptr<Object>> roots;
  if (!source.buildScene(engine, scene, roots).empty()) {
    state.SkipWithError(("scene " + scene + " does not build").c_str());
    return;
  }
  int64_t objects = 0;
  for (const auto& r : roots) objects += countObjects(*r);
  for (auto _ : state) {
    source.buildScene(engine, scene, roots);
    benchmark::DoNotOptimize(roots.data());
  }
  state.counters["objects"] = double(objects);
  assets->releaseEngine(engine);
}

BENCHMARK_CAPTURE(BM_BuildScene, Play1, std::string("Play1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScene, Home, std::string("Home"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScene, SelectLevel, std::string("SelectLevel"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimble
