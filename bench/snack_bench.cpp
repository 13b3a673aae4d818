// A long snack: the scene "Play0" from the game's data after a number of meals, each picked,
// flown, eaten and leaving crumbs where crumbs already are. Goal: nothing piles up, so after 200
// meals the scene holds as many objects as after the first, and a frame costs the same (well
// under a millisecond without drawing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "device/sdl/svg_decoder.h"

namespace pimble {
namespace {

void BM_SnackFrameAfterMeals(benchmark::State& state) {
  const std::string dataDir = resolveDataDir({});
  RunOptions options;
  options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-snack-prefs.txt").string();
  EngineServices services = makeGameServices(options, dataDir);
  addSvgDecoder(*services.assets);
  std::shared_ptr<AssetLibrary> assets = services.assets;
  Engine engine(std::move(services));
  engine.loadSceneNow("Play0");
  if (engine.sceneName() != "Play0") {
    state.SkipWithError("Play0 does not load");
    return;
  }
  const char* const picks[] = {"Fruit", "Cookie"};
  for (int64_t meal = 0; meal < state.range(0); ++meal) {
    if (Object* choice = engine.find(picks[meal % 2])) engine.sendMessage(*choice, "CreatHoaquaClone");
    for (int f = 0; f < 180; ++f) engine.frame(1 / 60.f);  // the pick, the flight, the meal and the cheer
  }
  for (int f = 0; f < 180; ++f) engine.frame(1 / 60.f);  // the last effects go
  const double objects = double(engine.allObjects().size());
  for (auto _ : state) engine.frame(1 / 60.f);
  state.counters["objects"] = objects;
  assets->releaseEngine(engine);
}
BENCHMARK(BM_SnackFrameAfterMeals)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimble
