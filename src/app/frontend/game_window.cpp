#include "app/frontend/game_window.h"

#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/frontend/window_devices.h"
#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/gate/parental_gate.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "device/sdl/frame_painter.h"
#include "device/sdl/house_ads.h"
#include "device/sdl/picture_cache.h"
#include "device/sdl/picture_warmer.h"
#include "device/sdl/sdl_mixer_audio.h"
#include "device/sdl/sdl_renderer.h"
#include "device/sdl/svg_decoder.h"
#include "device/sdl/svg_origins.h"
#include "device/sdl/ttf_font.h"
#include "engine/core/utf8_text.h"

namespace pimble {
namespace {

double seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// The frame's height in world units when no camera says otherwise (orthographic size 5).
constexpr float kFrameHeightUnits = 10;

// The density the engine rasterises SVG art at (the sprites' pixels per unit): a window
// drawing at it shows the engine's own textures.
constexpr int kArtDensity = 100;

// While away the game waits for the window to come back instead of drawing unseen frames.
constexpr int kBackgroundWaitMs = 100;

}  // namespace

GameWindow::GameWindow(Opened, SdlVideo video, Display display, std::ostream& log)
    : video_(std::move(video)),
      display_(std::move(display)),
      pacer_(display_.refreshRate, display_.vsync),
      log_(log) {}

GameWindow::~GameWindow() {
  // The painter draws with the engine's renderer, and the engine's textures live in the
  // window's renderer: take them down in that order.
  warmer_.reset();
  painter_.reset();
  engine_.reset();
}

std::unique_ptr<GameWindow> GameWindow::open(const RunOptions& o, std::ostream& log, std::string& error) {
  const double start = seconds();
#if defined(__GLIBC__)
  // Pictures are large blocks that come and go with scenes and window sizes: taken from the
  // system directly, each goes back the moment it is freed instead of staying with the process
  // (the C library would otherwise raise this threshold past them as they are freed).
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
  // Android's back button arrives as a key instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  std::optional<SdlVideo> video = SdlVideo::start(error);
  if (!video) return nullptr;
  std::optional<WindowSize> size;
  if (o.width > 0 && o.height > 0) size = WindowSize{o.width, o.height};
  std::optional<Display> display = openDisplay("Pimbletot", size, error);
  if (!display) return nullptr;
  auto w = std::make_unique<GameWindow>(Opened{}, std::move(*video), std::move(*display), log);
  w->openedAt_ = start;

  const std::string dataDir = resolveDataDir(o);
  std::string settingsError;
  const ProjectSettings settings = readProjectSettings(dataDir, settingsError);
  std::vector<std::string> setupProblems;
  EngineServices services = makeGameServices(o, dataDir, &setupProblems);
  const std::vector<std::string> prefsProblems = services.preferences->takeProblems();
  // The window draws SVG pictures again at its own density; it needs to know which textures
  // came from which file. Pictures rasterised in an earlier run, at either density, come from
  // the device's picture cache.
  WindowDevices devices = openWindowDevices();
  auto origins = std::make_shared<SvgOrigins>();
  std::shared_ptr<const PictureCache> pictureCache = devices.pictureCache;
  addSvgDecoder(*services.assets, origins, pictureCache);
  addTtfFonts(*services.assets);

  std::string soundError;
  std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::open(soundError);
  services.audio = std::move(audio);
  auto http = std::make_unique<HttpClient>();
  http->setOffline(o.offline);
  services.http = std::move(http);
  services.device = std::move(devices.device);
  auto renderer = std::make_unique<SdlRenderer>(*w->display_.renderer, w->display_.accelerated);
  ScreenRasters::Options rasterOptions;
  rasterOptions.threads = devices.rasterThreads;
  rasterOptions.rasterise = [pictureCache](const std::string& file, float pixelsPerUnit) {
    std::string ignored;  // a picture that fails here is drawn from the engine's texture
    return decodeSvgFile(file, pixelsPerUnit, ignored, pictureCache.get());
  };
  renderer->useScreenRasters(std::make_unique<ScreenRasters>(*w->display_.renderer, w->display_.accelerated, origins,
                                                             std::move(rasterOptions)));
  w->renderer_ = renderer.get();
  services.renderer = std::move(renderer);
  auto ads = std::make_unique<HouseAds>(findHouseAdPictures(dataDir));
  w->ads_ = ads.get();
  services.ads = std::move(ads);

  w->engine_ = std::make_unique<Engine>(std::move(services));
  Engine& engine = *w->engine_;
  w->painter_ = std::make_unique<FramePainter>(*w->renderer_, engine.assets());
  w->warmer_ = std::make_unique<PictureWarmer>(devices.rasterThreads > 0);
  const char* driver = SDL_GetCurrentVideoDriver();
  engine.log(std::string("window: ") + (driver ? driver : "unknown") + " video, " + w->display_.rendererName + " renderer" + (w->display_.vsync ? " with vsync" : "") + " at " +
             std::to_string(w->display_.refreshRate) + " Hz");
  engine.log(soundError.empty() ? "sound: SDL_mixer" : "sound: " + soundError + "; playing silently");
  if (!settingsError.empty()) engine.log(settingsError);
  for (const auto& p : setupProblems) engine.log(p);
  for (const auto& p : prefsProblems) engine.log("preferences: " + p);

  const WindowSize out = w->display_.outputSize();
  engine.setScreenSize(out.width, out.height);
  // The start scene's pictures are rasterised for the window while the scene still loads.
  w->renderer_->screenRasters()->setDensity(ScreenRasters::densityFor(frameViewport(engine, out.width, out.height).h / kFrameHeightUnits));
  engine.setFallbackScene(settings.fallbackScene);
  engine.loadSceneNow(o.scene.empty() ? settings.startScene : o.scene);
  w->printNewLog();
  w->pacer_.restart();
  return w;
}

void GameWindow::printNewLog() {
  const auto& lines = engine_->journal().log;
  // Lines may quote the network (a policy text as it came): never hand a terminal its controls.
  for (; logged_ < lines.size(); ++logged_) log_ << printableLine(lines[logged_]) << "\n";
  log_.flush();
}

void GameWindow::goToBackground() {
  if (background_) return;
  background_ = true;
  // The game's own sound setting may have paused everything already; coming back restores it.
  pausedBeforeBackground_ = engine_->audio().paused();
  engine_->audio().setPaused(true);
  // The system may end a game in the background without a word: save everything now.
  engine_->prefs().flush();
}

void GameWindow::comeBack() {
  if (!background_) return;
  background_ = false;
  repaint_ = true;
  engine_->audio().setPaused(pausedBeforeBackground_);
  pacer_.restart();
}

namespace {

// Events after which the window's contents may not be the picture last presented.
bool losesContents(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
  }
}

}  // namespace

void GameWindow::handle(const SDL_Event& e) {
  if (losesContents(e)) repaint_ = true;
  const WindowSize out = display_.outputSize(), win = display_.windowSize();
  const Vec2 pixelsPerPoint{win.width > 0 ? float(out.width) / float(win.width) : 1.f,
                            win.height > 0 ? float(out.height) / float(win.height) : 1.f};
  const std::optional<DeviceEvent> event = events_.read(e, pixelsPerPoint, {float(out.width), float(out.height)});
  if (!event) return;
  using Kind = DeviceEvent::Kind;
  switch (event->kind) {
    case Kind::Quit: quit_ = true; return;
    case Kind::Background: goToBackground(); return;
    case Kind::Foreground: comeBack(); return;
    default: break;
  }
  if (adTouches_.take(*event, *ads_, adArea(*engine_, out.width, out.height))) return;
  Input& input = engine_->input();
  switch (event->kind) {
    case Kind::PointerDown: input.queuePointerDown(event->screen); break;
    case Kind::PointerMove: input.queuePointerMove(event->screen); break;
    case Kind::PointerUp: input.queuePointerUp(event->screen); break;
    case Kind::Back: input.queueBack(); break;
    default: break;
  }
}

bool GameWindow::step() {
  SDL_Event e;
  if (background_ && !pacedByHost_ && SDL_WaitEventTimeout(&e, kBackgroundWaitMs)) handle(e);
  while (!quit_ && SDL_PollEvent(&e)) handle(e);
  if (quit_) return false;
  if (background_) return true;

  const WindowSize out = display_.outputSize();
  engine_->setScreenSize(out.width, out.height);
  const double realSeconds = pacer_.nextFrameSeconds();
  engine_->frame(float(fixedFrameSeconds_ > 0 ? fixedFrameSeconds_ : realSeconds));
  printNewLog();
  if (engine_->sceneName() != shownScene_) {
    shownScene_ = engine_->sceneName();
    warmScene_ = true;
#if defined(__GLIBC__)
    // A scene left behind freed its pictures and objects; the C library keeps freed memory
    // for the process unless asked to hand it back.
    malloc_trim(0);
#endif
  }
  warmer_->collect();
  const uint64_t picture = painter_->fingerprint(*engine_, out.width, out.height, ads_);
  if (repaint_ || picture != shown_ || painter_->picturesOnTheWay()) {
    shown_ = picture;
    repaint_ = false;
    present(out);
    // Once the scene's first screen is up, the pictures it did not need are made meanwhile
    // where the window shows the engine's own textures; elsewhere the window's rasters stand
    // in for them, and what is never drawn is never made.
    if (warmScene_) {
      if (const ScreenRasters* rasters = renderer_->screenRasters(); rasters && rasters->density() == kArtDensity)
        warmer_->warm(engine_->assets()->picturesToMake());
    }
    // The grown-up gate is built ahead whenever none shows (from a scene's first screen, and
    // again once a gate closes) and its pictures made at every density, so the frame that
    // opens it only shows it.
    ParentalGate& gate = engine_->gate();
    if (gate.enabled() && !gate.showing() && (warmScene_ || gateShown_)) warmer_->warm(gate.prepare());
    gateShown_ = gate.showing();
    warmScene_ = false;
  } else {
    // Nothing to draw: sleep out the frame on the event queue, so a touch is taken at once.
    if (!pacedByHost_ && SDL_WaitEventTimeout(&e, pacer_.idleWaitMs())) handle(e);
    pacer_.afterIdle();
  }
  return !quit_ && !engine_->device().quitRequested();
}

void GameWindow::present(const WindowSize& out) {
  painter_->paint(*engine_, out.width, out.height, ads_);
  SDL_RenderPresent(display_.renderer.get());
  ++presented_;
  if (!firstFrame_) {
    firstFrame_ = seconds() - openedAt_;
    engine_->log("first frame on screen after " + std::to_string(int(*firstFrame_ * 1000 + 0.5)) + " ms");
    printNewLog();
  }
  if (!pacedByHost_) pacer_.afterPresent();
}

std::optional<int> runWindowed(const RunOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  std::unique_ptr<GameWindow> window = GameWindow::open(options, err, error);
  if (!window) {
    err << "pimbletot: no window (" << error << ")\n";
    return std::nullopt;
  }
  const double start = seconds();
  while (window->step())
    if (options.seconds >= 0 && seconds() - start >= options.seconds) break;
  window->engine().prefs().flush();
  return 0;
}

}  // namespace pimble
