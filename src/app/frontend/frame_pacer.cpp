/*
 * Paces frames from SDL's performance counter, keeping two marks: last_ measures the time handed
 * to the game, lastPresent_ the wait until the next frame.
 */
#include "app/frontend/frame_pacer.h"

#include <algorithm>

#include <SDL.h>

namespace pimble {

FramePacer::FramePacer(int refreshRate, bool vsync)
    : period_(1.0 / std::clamp(refreshRate, 24, 360)), vsync_(vsync), last_(now()), lastPresent_(last_) {}

double FramePacer::now() const { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void FramePacer::afterPresent() {
  const double t = now();
  const double spent = t - lastPresent_;
  // With vsync a frame takes about a period; one far shorter means the display did not wait.
  const bool waited = vsync_ && spent >= period_ * 0.5;
  // At 60 Hz the period is about 16.7 ms: 4 ms spent gives a 12 ms delay, while with vsync 10 ms
  // counts as waited.
  if (!waited && spent < period_) SDL_Delay(Uint32((period_ - spent) * 1000));
  // Read again, since a delay has moved the clock past t.
  lastPresent_ = now();
}

int FramePacer::idleWaitMs() const {
  const double left = period_ - (now() - lastPresent_);
  return left > 0 ? int(left * 1000) : 0;
}

void FramePacer::afterIdle() { lastPresent_ = now(); }

double FramePacer::nextFrameSeconds() {
  const double t = now();
  const double seconds = std::clamp(t - last_, 0.0, kLongestFrame);
  last_ = t;
  return seconds;
}

void FramePacer::restart() { last_ = lastPresent_ = now(); }

}  // namespace pimble
