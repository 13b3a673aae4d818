#pragma once
// Frame timing for the window: the real time each frame covers, and a wait to the display's
// refresh rate when the renderer does not wait for the display itself (software, or vsync that
// is not honoured, as in a minimised window).
#include <cstdint>

namespace pimble {

class FramePacer {
 public:
  // The longest frame handed to the game: after a stall (a dragged window, a debugger) the game
  // goes on from where it was instead of leaping ahead.
  static constexpr double kLongestFrame = 0.1;

  FramePacer(int refreshRate, bool vsync);
  // Called right after presenting: waits out the rest of the frame if presenting did not.
  void afterPresent();
  // What is left of the frame period begun at the last present or idle frame, in whole
  // milliseconds: how long a frame that presents nothing may wait for input.
  int idleWaitMs() const;
  // Called once a frame that presented nothing has waited: the next period starts now.
  void afterIdle();
  // Seconds since the previous call (the first call after construction or restart measures
  // from then), capped at kLongestFrame.
  double nextFrameSeconds();
  // Forgets the time spent away (in the background).
  void restart();

 private:
  double now() const;

  double period_;
  bool vsync_;
  double last_;
  double lastPresent_;
};

}  // namespace pimble
