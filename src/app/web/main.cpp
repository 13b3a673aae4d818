// pimbletot in a browser page: the window's game (GameWindow, the same as on the desktop) on
// SDL's canvas, one frame per animation frame of the page. The page's script (web/pimbletot.js)
// mounts the page's storage before this runs and calls the functions below when the page is
// hidden or shown, when the browser's back gesture arrives, and to read the game's state. A
// frame costs nothing beyond the game's own: what tests and benchmarks read is made when they
// ask, and they time or hold frames from the page (emscripten's Module.preMainLoop).
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include <SDL.h>
#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/frontend/game_window.h"
#include "app/runner/command_line.h"
#include "app/runner/game_setup.h"
#include "device/web/web_bridge.h"
#include "device/web/web_paths.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/services/ads.h"
#include "engine/storage/preferences.h"

namespace {

// The page's one game, and the preference file as it was last handed to the page's storage.
struct Page {
  std::unique_ptr<pimble::GameWindow> window;
  std::string savedPreferences;
  std::string state;  // the last answer of pimble_web_state, alive until the next call
};

Page& page() {
  static Page p;
  return p;
}

std::string fileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Preferences are saved into the in-memory file system as they change (crash-safely, as on
// the desktop); each change then goes into IndexedDB too.
void saveWhenChanged() {
  std::string now = fileText(pimble::kWebPreferences);
  if (now == page().savedPreferences) return;
  page().savedPreferences = std::move(now);
  pimble_web_save_storage();
}

void frame() {
  Page& p = page();
  if (!p.window) return;
  const bool goOn = p.window->step();
  saveWhenChanged();
  if (goOn) return;
  p.window->engine().prefs().flush();
  saveWhenChanged();
  emscripten_cancel_main_loop();
  p.window.reset();
  pimble_web_game_over();
}

}  // namespace

extern "C" {

// The page went out of sight (hidden, closed, another tab) or came back: sound pauses and
// everything is saved at once, since a hidden page gets no more frames and may be closed.
EMSCRIPTEN_KEEPALIVE void pimble_web_away(int away) {
  Page& p = page();
  if (!p.window) return;
  p.window->setAway(away != 0);
  if (away) {
    p.window->engine().prefs().flush();
    saveWhenChanged();
  }
}

// The browser's back gesture, as the phone's back button.
EMSCRIPTEN_KEEPALIVE void pimble_web_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

// Whether a full-screen ad covers the game: cheap, for a test to ask before every frame (the
// headless runner's input scripts count only the frames the game is in front).
EMSCRIPTEN_KEEPALIVE int pimble_web_ad_covers() {
  Page& p = page();
  return p.window && p.window->engine().ads().coversGame() ? 1 : 0;
}

// The game's state as JSON, for the page's tests: the scenes reached in order, the current
// one, the preferences, and when the first frame was on screen.
EMSCRIPTEN_KEEPALIVE const char* pimble_web_state() {
  Page& p = page();
  nlohmann::json state;
  if (p.window) {
    pimble::Engine& engine = p.window->engine();
    nlohmann::json scenes = nlohmann::json::array();
    for (const auto& s : engine.journal().scenes) scenes.push_back(s.scene);
    state["scenes"] = scenes;
    state["scene"] = scenes.empty() ? "" : scenes.back();
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : engine.prefs().entries()) prefs[key] = value;
    state["prefs"] = prefs;
    if (auto first = p.window->firstFrameSeconds()) state["firstFrameSeconds"] = *first;
    state["frontSeconds"] = engine.time().unscaledTime;
    state["adCovers"] = engine.ads().coversGame();
    state["screen"] = {engine.screenWidth(), engine.screenHeight()};
    // World units to screen pixels, x = origin + unit * world, where the main camera sees.
    if (pimble::Camera* camera = pimble::mainCamera(engine)) {
      const pimble::Vec2 origin = camera->worldToScreen({0, 0, 0}), one = camera->worldToScreen({1, 1, 0});
      state["origin"] = {origin.x, origin.y};
      state["unit"] = {one.x - origin.x, one.y - origin.y};
    }
  }
  state["running"] = bool(p.window);
  p.state = state.dump();
  return p.state.c_str();
}

}  // extern "C"

int main(int argc, char* argv[]) {
  std::string error;
  auto options = pimble::parseCommandLine(argc, argv, error);
  if (!options) {
    std::cerr << "pimbletot: " << error << "\n";
    return 2;
  }
  if (options->prefsFile.empty()) options->prefsFile = pimble::kWebPreferences;
  ::mkdir(pimble::kWebPhotosFolder, 0700);
  Page& p = page();
  p.savedPreferences = fileText(pimble::kWebPreferences);
  p.window = pimble::GameWindow::open(*options, std::cerr, error);
  if (!p.window) {
    std::cerr << "pimbletot: no canvas to draw on (" << error << ")\n";
    return 1;
  }
  p.window->setPacedByHost();  // the page's animation frames
  // --fps N, given by the page for tests: frames of exactly 1/N s of game time each.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--fps") p.window->setFixedFrameSeconds(1.0 / options->fps);
  // 0: at the page's animation frames. The runtime stays up after main returns.
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
