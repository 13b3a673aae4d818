#pragma once
// The grown-up gate in front of every address the game opens. While it shows, the game is
// paused (time scale 0 and sound, as for the quit dialog), presses reach only the gate, and the
// back key belongs to it. A grown-up passes by holding the gate's button for two seconds while
// its ring fills; closing it, the back key or ten seconds without a hold return to the game with
// nothing opened.
//
// The gate's picture is the data piece "parental_gate", built by the engine over whatever scene
// is on screen, so every path to Engine::openUrl meets the same gate and no scene can leave it
// out. Scripted runs answer it at once (pass or refuse) instead of waiting for a person.
#include <string>

#include "engine/core/handle.h"

namespace pimble {

class Engine;
class Object;

enum class GateOutcome { Passed, Closed, BackKey, TimedOut, Refused };
// Who answers the gate: the person at the screen, or a script that passes or refuses at once.
enum class GateAnswer { Person, Pass, Refuse };

// "passed", "closed", "back", "timed out", "refused" (the dump's words).
const char* gateOutcomeName(GateOutcome outcome);

class ParentalGate {
 public:
  static constexpr float kHoldSeconds = 2.0f;
  static constexpr float kTimeoutSeconds = 10.0f;
  static constexpr const char* kPiece = "parental_gate";
  static constexpr float kViewHalfHeight = 5;  // the view the piece is laid out for

  explicit ParentalGate(Engine& engine) : engine_(engine) {}

  // Off: addresses open at once, as they did before the gate.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  GateAnswer answer() const { return answer_; }
  void setAnswer(GateAnswer answer) { answer_ = answer; }

  // Puts the gate in front of `url`. An address asked for while a gate shows is dropped: the
  // grown-up answers for the address that brought the gate up.
  void ask(const std::string& url);
  bool showing() const { return showing_; }
  // The gate's picture on screen (null when none could be built, or when it is not showing).
  Object* overlay() const { return overlay_.get(); }

  // The person at the screen.
  void beginHold();
  void endHold();
  void close() { finish(GateOutcome::Closed); }
  bool holding() const { return holding_; }
  float holdProgress() const;  // 0..1, how full the ring is

  // Once per frame, after the input is taken and before any component runs.
  void frame(float realSeconds);

 private:
  void pause();
  void buildOverlay();
  void finish(GateOutcome outcome);

  Engine& engine_;
  bool enabled_ = false;
  GateAnswer answer_ = GateAnswer::Person;
  bool showing_ = false;
  std::string url_;
  float held_ = 0;  // real seconds of the current hold
  float idle_ = 0;  // real seconds without a hold
  bool holding_ = false;
  float timeScaleBefore_ = 1;
  bool soundPausedBefore_ = false;
  bool paused_ = false;  // the gate paused the game and gives it back
  Handle<Object> overlay_;
};

}  // namespace pimble
