// The window's memory through the whole game and its longest frames in SDL's software renderer:
// every scene in turn in a 1080 × 1800 window (SDL's dummy video driver) with resizes between
// scenes, the process's resident memory at its highest; and each scene, with a photo taken and
// kept where it has a camera, its quit dialog open and the grown-up gate in front, drawn in
// software at 600 × 1000, the longest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/game_setup.h"
#include "app/runner/headless_services.h"
#include "device/sdl/desktop_device.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/sdl_renderer.h"
#include "engine/assets/asset_library.h"
#include "engine/gate/parental_gate.h"
#include "photo/capture.h"
#include "engine/media/texture.h"
#include "engine/scene/engine.h"

#if PIMBLE_WINDOW
#include "app/frontend/game_window.h"
#include "app/runner/input_player.h"
#include "app/runner/input_script.h"
#include "engine/services/ads.h"
#endif

namespace pimble {
namespace {

const std::string kDataDir = resolveDataDir({});

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(kDataDir + "/scenes"))
    if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double statusMiB(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
  return 0;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

#if PIMBLE_WINDOW
// The window's renderer, from its first log line ("window: x11 video, opengl renderer ...").
std::string rendererOf(const std::ostringstream& log) {
  const std::string text = log.str();
  const size_t at = text.find(" video, "), end = text.find(" renderer", at);
  return at == std::string::npos || end == std::string::npos ? "?" : text.substr(at + 8, end - at - 8);
}

void BM_WindowMemoryThroughTheGame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  double highest = 0, rasters = 0;
  std::string renderer;
  for (auto _ : state) {
    std::ostringstream log;
    RunOptions options;
    options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-prefs.txt").string();
    options.offline = true;
    options.width = 1080, options.height = 1800;
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::open(options, log, error);
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    const int sizes[][2] = {{1080, 1800}, {600, 1000}, {1440, 2400}, {1080, 1800}};
    int turn = 0;
    for (const std::string& scene : sceneNames()) {
      window->engine().loadScene(scene);
      const int* size = sizes[turn++ % 4];
      SDL_SetWindowSize(window->window(), size[0], size[1]);
      const auto start = std::chrono::steady_clock::now();
      while (seconds(start) < 3) {  // long enough to rasterise the scene
        window->step();
        highest = std::max(highest, statusMiB("VmRSS"));
      }
      if (auto* r = dynamic_cast<SdlRenderer*>(&window->engine().renderer()); r && r->screenRasters())
        rasters = std::max(rasters, double(r->screenRasters()->stats().bytes) / double(1 << 20));
    }
    renderer = rendererOf(log);
  }
  state.counters["highest_rss_MiB"] = highest;
  state.counters["peak_rss_MiB"] = statusMiB("VmHWM");
  state.counters["raster_MiB"] = rasters;
  state.SetLabel(renderer);
}
BENCHMARK(BM_WindowMemoryThroughTheGame)->Iterations(1)->Unit(benchmark::kSecond);

// The whole-game walkthrough played in a 1080 × 1800 window at the game's own clock, as a
// child would play it (full-screen ads closed with the back key after two seconds), the window
// resized at every scene change (down to 720 × 1200 and back): the process's resident memory at its highest, and where.
// Under a real X server (bench/window_memory.sh) it measures the renderer the window picks;
// otherwise SDL's dummy video driver and software renderer.
void BM_WindowMemoryWholeGame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  std::ifstream script(kDataDir + "/../tests/walkthrough/whole-game.input");
  std::stringstream text;
  text << script.rdbuf();
  auto events = parseInputScript(text.str(), "whole-game.input", error);
  if (!events) {
    state.SkipWithError(error.c_str());
    return;
  }
  double highest = 0;
  std::string highestAt, scenes, renderer;
  for (auto _ : state) {
    std::ostringstream log;
    RunOptions options;
    options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-whole-game-prefs.txt").string();
    std::filesystem::remove(options.prefsFile);
    options.offline = true;
    options.width = 1080, options.height = 1800;
    std::unique_ptr<GameWindow> window = GameWindow::open(options, log, error);
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    constexpr double kFrame = 1.0 / 60;
    window->setFixedFrameSeconds(kFrame);
    InputPlayer input(*events);
    // Sizes of the frame's own shape: on a taller one the controls anchored to the screen's
    // edge move off the places the script taps.
    const int sizes[][2] = {{1080, 1800}, {720, 1200}, {900, 1500}, {1080, 1800}};
    int turn = 0, frames = 0, covered = 0;
    double sceneHighest = 0;
    std::string shown = window->engine().sceneName();
    for (int steps = 0; window->step() && frames * kFrame < 352 && steps < 60 * 600; ++frames, ++steps) {
      Engine& engine = window->engine();
      if (engine.sceneName() != shown) {
        scenes += (scenes.empty() ? "" : " ") + shown + " " + std::to_string(int(sceneHighest));
        shown = engine.sceneName();
        sceneHighest = 0;
        const int* size = sizes[++turn % 4];
        SDL_SetWindowSize(window->window(), size[0], size[1]);
      }
      if (engine.ads().coversGame()) {
        if (++covered % 120 == 0) {  // and again, should the first not reach it
          SDL_Event back{};
          back.type = SDL_KEYDOWN;
          back.key.keysym.sym = SDLK_ESCAPE;
          back.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
          SDL_PushEvent(&back);
          back.type = SDL_KEYUP;
          SDL_PushEvent(&back);
        }
        --frames;  // the script's clock waits while an ad covers the game
      } else {
        covered = 0;
        input.feed(engine, (frames + 1) * kFrame);
      }
      const double rss = statusMiB("VmRSS");
      if (rss > highest) highest = rss, highestAt = shown;
      sceneHighest = std::max(sceneHighest, rss);
    }
    scenes += " " + shown + " " + std::to_string(int(sceneHighest));
    renderer = rendererOf(log);
    if (window->engine().sceneName() != "Home") state.SkipWithError(("the walkthrough ended in " + window->engine().sceneName()).c_str());
  }
  state.counters["highest_rss_MiB"] = highest;
  state.counters["peak_rss_MiB"] = statusMiB("VmHWM");
  state.SetLabel(renderer + " renderer; highest in " + highestAt + "; each scene's highest (MiB): " + scenes);
}
BENCHMARK(BM_WindowMemoryWholeGame)->Iterations(1)->Unit(benchmark::kSecond);
#endif

// Each scene drawn by SDL's software renderer at 600 × 1000: the longest frame (game frame and
// drawing) once the scene shows; where the scene has a camera, from the tap that takes a photo
// to the cheer for keeping it (written on a thread aside, as the desktop writes it; 0 where there
// is none); then with the back key's quit dialog open, and with the grown-up gate over it. Apart
// from those, the frames that open each: the scene's first two (it loads what it shows, and so do
// those of a scene the back key goes to), and the first two of the dialog and of the gate. Before the frames are timed the pictures are made as
// the window's warmer makes them while the first screen shows: the scene's, and the gate's,
// built ahead as the window builds it. Goal: every figure but the scene's start under 16.7 ms.
void BM_LongestSoftwareFrame(benchmark::State& state, const std::string& scene) {
  SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 600, 1000, 32, SDL_PIXELFORMAT_ARGB8888));
  SdlRendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
  const auto photos = std::filesystem::temp_directory_path() / "pimble-bench-frame-photos";
  double start = 0, plain = 0, photo = 0, dialog = 0, dialogOpening = 0, gate = 0, gateOpening = 0;
  for (auto _ : state) {
    RunOptions options;
    options.prefsFile = (std::filesystem::temp_directory_path() / "pimble-bench-prefs.txt").string();
    options.offline = true;
    EngineServices services = makeHeadlessServices(options, kDataDir);
    std::filesystem::remove_all(photos);
    services.device = std::make_unique<DesktopDevice>(photos.string(), [](const std::string&) { return true; });
    auto renderer = std::make_unique<SdlRenderer>(*sdl, false);
    SdlRenderer& sdlRenderer = *renderer;
    services.renderer = std::move(renderer);
    Engine engine(std::move(services));
    engine.setScreenSize(600, 1000);
    engine.gate().setAnswer(GateAnswer::Person);
    engine.loadSceneNow(scene);
    FramePainter painter(sdlRenderer, engine.assets());
    // The longest of `frames` frames (fewer once `until` holds), the first `opening` of them
    // counted in `openedIn` instead; `tap` is done in the first frame, as a touch is.
    using Step = std::function<void()>;
    auto longest = [&](int frames, int opening, double& openedIn, const Step& tap = nullptr,
                       const std::function<bool()>& until = nullptr) {
      double most = 0;
      for (int i = 0; i < frames && !(until && until()); ++i) {
        const auto begin = std::chrono::steady_clock::now();
        if (i == 0 && tap) tap();
        engine.frame(1.f / 60);
        painter.paint(engine, 600, 1000, nullptr);
        SDL_RenderFlush(sdl.get());
        double& into = i < opening ? openedIn : most;
        into = std::max(into, seconds(begin));
      }
      return most;
    };
    double ignored = 0;
    longest(2, 2, start);
    for (const auto& picture : engine.assets()->picturesToMake()) picture->makePixels();
    if (engine.gate().enabled())
      for (const auto& picture : engine.gate().prepare()) picture->makePixels();
    longest(28, 0, ignored);  // the scene's first frames load what it shows
    plain = std::max(plain, longest(90, 0, ignored));
    Capture* camera = nullptr;
    for (Object* o : engine.allObjects())
      if (o->name() == "BtnCamera" && (camera = o->getComponent<Capture>())) {
        // A level shows its camera once it is done: here at once.
        for (Object* shown = o; shown; shown = shown->parent()) shown->setActive(true);
        break;
      }
    if (camera) {
      photo = std::max(photo, longest(60, 0, ignored, [&] { camera->onPointerDown(); }));
      const size_t sounds = engine.journal().sounds.size();
      photo = std::max(photo, longest(600, 0, ignored, [&] { camera->save(); },
                                      [&] { return engine.journal().sounds.size() > sounds; }));
    }
    engine.input().queueBack();
    double opening = 0;
    dialog = std::max(dialog, longest(60, 2, opening));
    // Where the back key leaves the scene instead (a loading screen), its frames start a scene.
    double& opened = engine.sceneName() == scene ? dialogOpening : start;
    opened = std::max(opened, opening);
    engine.openUrl("https://example.com/");
    gate = std::max(gate, longest(60, 2, gateOpening));
  }
  std::filesystem::remove_all(photos);
  state.counters["scene_start_ms"] = start * 1000;
  state.counters["longest_ms"] = plain * 1000;
  state.counters["photo_ms"] = photo * 1000;
  state.counters["quit_dialog_ms"] = dialog * 1000;
  state.counters["dialog_opening_ms"] = dialogOpening * 1000;
  state.counters["gate_ms"] = gate * 1000;
  state.counters["gate_opening_ms"] = gateOpening * 1000;
}

[[maybe_unused]] const bool registered = [] {
  for (const std::string& scene : sceneNames())
    benchmark::RegisterBenchmark(("BM_LongestSoftwareFrame/" + scene).c_str(), BM_LongestSoftwareFrame, scene)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace pimble
