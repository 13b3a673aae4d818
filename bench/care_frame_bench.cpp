// One frame of a care scene in the middle of a step, from the game's own data on the engine alone
// (no drawing): the level's walkthrough is played up to a moment when a tool (or the finger) is
// rubbing its marks, and from then on the finger keeps circling there: every mark's trigger in the
// physics step, the per-frame tests of every step component, the held tool's hints and sounds.
// Goal: under 1 ms a frame, a small share of the 16.7 ms budget, so rubbing never stutters.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner/game_setup.h"
#include "app/runner/headless_services.h"
#include "app/runner/input_player.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"

namespace pimble {
namespace {

struct Moment {
  const char* scene;
  double seconds;  // into the walkthrough, with the finger down on the step
};

void BM_CareSceneFrame(benchmark::State& state, Moment moment) {
  const std::string dataDir = resolveDataDir({});
  const std::string inputFile = dataDir + "/../tests/walkthrough/" + moment.scene + ".input";
  std::ifstream in(inputFile);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto events = parseInputScript(text.str(), inputFile, error);
  if (!events) {
    state.SkipWithError(("no walkthrough: " + error).c_str());
    return;
  }
  RunOptions options;
  options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-care-prefs.txt").string();
  std::filesystem::remove(options.prefsFile);
  options.offline = true;
  Engine engine(makeHeadlessServices(options, dataDir));
  engine.setScreenSize(600, 1000);
  engine.loadSceneNow(moment.scene);
  InputPlayer player(std::move(*events));
  constexpr double kFrame = 1.0 / 60;
  int frames = 0;
  for (; frames * kFrame < moment.seconds; ++frames) {
    player.feed(engine, frames * kFrame);
    engine.frame(float(kFrame));
  }
  const Camera* camera = mainCamera(engine);
  if (!camera || !engine.input().pointerHeld()) {
    state.SkipWithError("the walkthrough is not rubbing at that moment");
    return;
  }
  const Vec2 at = engine.input().pointerScreen();
  float phase = 0;
  for (auto _ : state) {
    phase += 0.26f;
    engine.input().queuePointerMove({at.x + 12 * std::cos(phase), at.y + 12 * std::sin(phase)});
    engine.frame(float(kFrame));
  }
  state.counters["colliders"] = double(engine.physics().colliders().size());
  state.counters["contacts"] = double(engine.physics().contactCount());
}

// The cotton bud on the pimples; the finger rubbing the ointment in; the jar showing the face
// cream; the pad wiping the body cream while it shows every blob's hint; the running hand shower
// shrinking the face's lather; the comb through the tangles. Each measures the half second of
// rubbing that follows (the marks would soon be gone), taken ten times.
void moments(benchmark::internal::Benchmark* b) {
  b->Iterations(30)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(BM_CareSceneFrame, Play4_pimples, Moment{"Play4", 4.5})->Apply(moments);
BENCHMARK_CAPTURE(BM_CareSceneFrame, Play4_ointment, Moment{"Play4", 28.0})->Apply(moments);
BENCHMARK_CAPTURE(BM_CareSceneFrame, Ready5_face_cream, Moment{"Ready5", 6.0})->Apply(moments);
BENCHMARK_CAPTURE(BM_CareSceneFrame, Ready5_body_wipe, Moment{"Ready5", 35.5})->Apply(moments);
BENCHMARK_CAPTURE(BM_CareSceneFrame, Play1b_rinse, Moment{"Play1b", 11.7})->Apply(moments);
BENCHMARK_CAPTURE(BM_CareSceneFrame, Play2_comb, Moment{"Play2", 17.9})->Apply(moments);

}  // namespace
}  // namespace pimble
