#pragma once
// The game in a window: SDL events become the engine's input, the engine runs a frame of real
// time at the display's rate, and the frame is drawn and presented when its picture changed.
// A still screen costs a game frame and a fingerprint of the picture per period, no drawing;
// between frames the loop sleeps on the event queue, so input wakes it at once. The window's devices are SDL's:
// sound on SDL_mixer (or silence), house ads, the browser and the Pictures folder.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/frontend/display.h"
#include "app/frontend/frame_pacer.h"
#include "app/runner/command_line.h"
#include "device/sdl/ad_touch_guard.h"
#include "device/sdl/device_events.h"

namespace pimble {

class Engine;
class FramePainter;
class HouseAds;
class PictureWarmer;
class SdlRenderer;

class GameWindow {
 public:
  // Null with `error` when there is no display to open a window on. `log` receives the
  // engine's log lines as they come.
  static std::unique_ptr<GameWindow> open(const RunOptions& options, std::ostream& log, std::string& error);
  // Only open() can make the tag, so only open() makes windows.
  class Opened {
    friend class GameWindow;
    Opened() = default;
  };
  GameWindow(Opened, SdlVideo video, Display display, std::ostream& log);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // One pass: device events, a frame of the game, drawing, presenting. False once the game
  // should end (the window closed, or the game quit).
  bool step();

  // The device's own word that the game went out of sight or came back (a browser page
  // hidden or shown), handled as the window's events that say so.
  void setAway(bool away) { away ? goToBackground() : comeBack(); }
  // Every frame then covers exactly `seconds` of game time, however long it took, as in the
  // headless runner (a scripted test plays the runner's input at the game's own clock); 0 goes
  // back to real time.
  void setFixedFrameSeconds(double seconds) { fixedFrameSeconds_ = seconds; }
  // The host calls step() at the display's rate (a browser page's animation frames): a frame
  // then never waits out its period or the background, since there a wait only spins the
  // page's one thread until it is over.
  void setPacedByHost() { pacedByHost_ = true; }

  Engine& engine() { return *engine_; }
  SDL_Window* window() const { return display_.window.get(); }
  SDL_Renderer* renderer() const { return display_.renderer.get(); }
  const Display& display() const { return display_; }
  // Frames presented so far: a frame is presented only when its picture differs from the one
  // on screen, or the window asked for it (shown again, resized, its contents lost).
  long long presentedFrames() const { return presented_; }
  // Seconds from open() to the first frame on screen; nullopt before it.
  std::optional<double> firstFrameSeconds() const { return firstFrame_; }

 private:
  void handle(const SDL_Event& event);
  void goToBackground();
  void comeBack();
  void printNewLog();
  void present(const WindowSize& out);

  SdlVideo video_;
  Display display_;  // the window outlives everything drawn in it
  std::unique_ptr<Engine> engine_;
  SdlRenderer* renderer_ = nullptr;  // owned by the engine
  HouseAds* ads_ = nullptr;          // owned by the engine
  std::unique_ptr<FramePainter> painter_;
  // Makes the scene's pictures that the first frames did not need; destroyed before the engine.
  std::unique_ptr<PictureWarmer> warmer_;
  bool warmScene_ = true;  // a new scene's pictures are still to be handed to the warmer
  bool gateShown_ = false;  // the grown-up gate showed in the last frame presented
  DeviceEventReader events_;
  AdTouchGuard adTouches_;
  FramePacer pacer_;
  std::ostream& log_;
  size_t logged_ = 0;
  bool quit_ = false;
  double fixedFrameSeconds_ = 0;
  bool pacedByHost_ = false;
  bool background_ = false;
  bool pausedBeforeBackground_ = false;
  double openedAt_ = 0;
  std::optional<double> firstFrame_;
  long long presented_ = 0;
  uint64_t shown_ = 0;    // fingerprint of the picture on screen
  bool repaint_ = true;   // the window's contents are not the last picture drawn
  std::string shownScene_;
};

// `pimbletot` with a display: plays until the window closes or the game quits (or for
// `options.seconds`, when given). Nullopt when there is no display, so the caller can run
// headless instead.
std::optional<int> runWindowed(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace pimble
