#include "app/frontend/display.h"

#include <algorithm>
#include <cmath>

namespace pimble {

// Height leads and width follows at 0.6 of it. A usable area of 1920 x 1040 gives height 936 and
// width 562, before the minimum is applied.
WindowSize initialWindowSize(int usableWidth, int usableHeight) {
  constexpr float kAspect = 0.6f, kShareOfScreen = 0.9f;
  constexpr int kArtHeight = 1000;
  int height = std::min(int(std::lround(usableHeight * kShareOfScreen)), kArtHeight);
  int width = int(std::lround(height * kAspect));
  // When the width does not fit, it leads instead: 400 x 800 first gives 432 x 720, then 400 x
  // 667. A width of zero or less counts as unknown and skips this step.
  if (usableWidth > 0 && width > usableWidth) {  // a sideways phone or a narrow screen
    width = usableWidth;
    height = int(std::lround(width / kAspect));
  }
  // The minimum comes last and raises each side on its own, so on a very small screen the window
  // can lose the 0.6 shape.
  return {std::max(width, kMinimumWindow.width), std::max(height, kMinimumWindow.height)};
}

std::optional<SdlVideo> SdlVideo::start(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // With no display SDL falls back to drawing off screen, where nobody would see the game; that
  // driver (or the dummy one) only counts when it was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    // Pairs with the successful init above; no SdlVideo exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display";
    return std::nullopt;
  }
  return SdlVideo();
}

SdlVideo::~SdlVideo() {
  if (running_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

WindowSize Display::outputSize() const {
  WindowSize s;
  // This is in pixels, which on a high-DPI screen can outnumber window units: a 562 x 936 window
  // at scale 2 has an output of 1124 x 1872.
  if (SDL_GetRendererOutputSize(renderer.get(), &s.width, &s.height) != 0) return windowSize();
  return s;
}

WindowSize Display::windowSize() const {
  WindowSize s;
  SDL_GetWindowSize(window.get(), &s.width, &s.height);
  return s;
}

std::optional<Display> openDisplay(const std::string& title, std::optional<WindowSize> asked, std::string& error) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const WindowSize size = asked ? *asked : initialWindowSize(usable.w, usable.h);
  // SDL's software renderer hands its frames to the window straight (shared memory on X11)
  // instead of through an accelerated renderer of SDL's own, which would load the whole GL
  // driver (some 70 MB resident with Mesa's) only to show a finished picture.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  Display d;
  d.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!d.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return std::nullopt;
  }
  SDL_SetWindowMinimumSize(d.window.get(), kMinimumWindow.width, kMinimumWindow.height);
  // The best there is first; the software renderer always works on a window.
  for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC), Uint32(SDL_RENDERER_ACCELERATED),
                       Uint32(SDL_RENDERER_SOFTWARE)}) {
    d.renderer.reset(SDL_CreateRenderer(d.window.get(), -1, flags));
    if (d.renderer) break;
  }
  if (!d.renderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return std::nullopt;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(d.renderer.get(), &info);
  d.rendererName = info.name ? info.name : "unknown";
  d.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  d.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode{};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(d.window.get()));
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) d.refreshRate = mode.refresh_rate;
  return d;
}

}  // namespace pimble
