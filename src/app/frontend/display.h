#pragma once
// The window and its renderer: portrait at the frame's shape, resizable, high-DPI aware, drawn
// at the display's refresh rate by an accelerated renderer when there is one and by SDL's
// software renderer otherwise.
#include <optional>
#include <string>

#include "device/sdl/sdl_ptr.h"

namespace pimble {

struct WindowSize {
  int width = 0, height = 0;
};

// A portrait window of aspect 0.6 filling most of the usable display height, no taller than
// the art's own 1000 pixels and no smaller than the minimum.
WindowSize initialWindowSize(int usableWidth, int usableHeight);
constexpr WindowSize kMinimumWindow{240, 400};

// SDL's video for as long as this lives; start() fails when there is no display to show on.
class SdlVideo {
 public:
  static std::optional<SdlVideo> start(std::string& error);
  SdlVideo(SdlVideo&& other) noexcept : running_(other.running_) { other.running_ = false; }
  SdlVideo& operator=(SdlVideo&&) = delete;
  ~SdlVideo();

 private:
  SdlVideo() : running_(true) {}
  bool running_;
};

struct Display {
  SdlWindowPtr window;
  SdlRendererPtr renderer;  // declared after the window, so it goes first
  std::string rendererName;
  bool accelerated = false;
  bool vsync = false;
  int refreshRate = 60;  // of the display the window opened on, in Hz

  // Output size in pixels (above the window's size in points on high-DPI screens).
  WindowSize outputSize() const;
  WindowSize windowSize() const;
};

// `size`: the window's size in points; nullopt picks one for the display (initialWindowSize).
std::optional<Display> openDisplay(const std::string& title, std::optional<WindowSize> size, std::string& error);

}  // namespace pimble
