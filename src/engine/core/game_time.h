#pragma once
// Frame time and game time. Game time runs at the time scale; 0 is the pause.

namespace pimble {

struct GameTime {
  static constexpr float kFixedStep = 0.02f;  // seconds of game time per physics step

  float timeScale = 1;
  float deltaTime = 0;          // game seconds this frame (frame time × time scale)
  float unscaledDeltaTime = 0;  // real seconds this frame
  double time = 0;              // game seconds since start
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // game time of the current (or last) physics step
  long long frameCount = 0;
  int stepsThisFrame = 0;
};

}  // namespace pimble
