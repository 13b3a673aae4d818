#pragma once
// The grown-up gate in front of every address the game opens and of the parents' corner. While it
// shows, the game is paused (time scale 0 and sound, as for the quit dialog), presses reach only
// the gate, and the back key belongs to it.
//
// It asks for something a small child cannot do: read a row of numbers written out in words in
// the player's language ("seven, two, nine, four, one") and tap them in order on a keypad whose
// keys stand in a new order for every task. A wrong row brings a new task; the third wrong row
// closes the gate and every gate asked for in the next minute of real time is refused at once,
// whatever scene is on screen. The close button, the back key and twenty seconds without a touch
// go back to the game with nothing done.
//
// The gate's picture is the data piece "parental_gate", built by the engine over whatever scene
// is on screen, so every path to Engine::openUrl meets the same gate and no scene can leave it
// out. Scripted runs answer it at once (pass or refuse) instead of waiting for a person.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/url_gate.h"

namespace pimble {

class Engine;
class Object;
class Texture;

enum class GateOutcome { Passed, Closed, BackKey, TimedOut, Refused, Wrong, Locked };
// Who answers the gate: the person at the screen, or a script that passes or refuses at once.
enum class GateAnswer { Person, Pass, Refuse };

// "passed", "closed", "back", "timed out", "refused", "wrong", "locked" (the dump's words).
const char* gateOutcomeName(GateOutcome outcome);

struct TextArgument;

class ParentalGate : public EngineSystem, public UrlGate {
 public:
  static constexpr int kDigits = 5;             // numbers in a task
  static constexpr int kWrongAnswers = 3;       // rows that close the gate and lock it
  static constexpr float kLockSeconds = 60.0f;  // of real time
  static constexpr float kTimeoutSeconds = 20.0f;
  static constexpr const char* kPiece = "parental_gate";
  static constexpr float kViewHalfHeight = 5;  // the view the piece is laid out for
  // The words: "gate.task" has a place for each number ("{1}" to "{5}"), "number.7" is "seven".
  static constexpr const char* kTaskKey = "gate.task";
  static constexpr const char* kNumberKey = "number.";

  explicit ParentalGate(Engine& engine);
  ~ParentalGate() override;

  // Off: addresses open at once, as they did before the gate.
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  GateAnswer answer() const { return answer_; }
  void setAnswer(GateAnswer answer) { answer_ = answer; }

  // Puts the gate in front of opening `url`, which `open` opens once a grown-up passes.
  void ask(const std::string& url, Open open) override;
  // Puts the gate in front of `passed`, named `what` in the journal. Whatever `passed` reaches
  // must be checked there: the scene may have changed by the time a grown-up answers. Asked
  // while a gate shows, it is dropped: the grown-up answers for what brought the gate up.
  void askFor(const std::string& what, std::function<void()> passed);
  bool showing() const override { return showing_; }
  // The gate's picture on screen (null when none could be built, or when it is not showing).
  Object* overlay() const override { return overlay_.get(); }

  // The task on screen: the numbers to tap in order, and which digit stands on each place of the
  // keypad (place i shows keypad()[i]). `taskNumber` grows with every new task.
  const std::array<int, kDigits>& task() const { return task_; }
  const std::array<int, 10>& keypad() const { return keypad_; }
  int taskNumber() const { return taskNumber_; }
  int entered() const { return int(entered_.size()); }  // numbers of this row tapped so far
  int wrongAnswers() const { return wrong_; }
  // Real seconds until gates are asked again, 0 when they are not locked.
  float lockedFor() const { return lockedFor_; }

  // The person at the screen.
  void press(int digit);
  void close() { finish(GateOutcome::Closed); }

  // Builds the gate's picture ahead while none shows, so the frame that opens the gate finds
  // its pictures loaded (and, once made meanwhile, drawable at once) and only shows it; the
  // picture is kept for the next gate, through scene loads. Gives the pictures it draws, for
  // the window to make before they are needed; nothing when the piece cannot be built (the
  // gate then says why when it is asked for).
  std::vector<std::shared_ptr<Texture>> prepare();

  // Once per frame, after the input is taken and before any component runs.
  void frame(float realSeconds);
  void beforeComponents(float realSeconds) override { frame(realSeconds); }

 private:
  void pause();
  void buildOverlay();
  void newTask();
  void finish(GateOutcome outcome);

  Engine& engine_;
  bool enabled_ = false;
  GateAnswer answer_ = GateAnswer::Person;
  bool showing_ = false;
  std::function<void()> passed_;
  std::array<int, kDigits> task_{};
  std::array<int, 10> keypad_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  int taskNumber_ = 0;
  std::vector<int> entered_;
  int wrong_ = 0;
  float idle_ = 0;       // real seconds without a touch
  float lockedFor_ = 0;  // real seconds left of the lock
  float timeScaleBefore_ = 1;
  bool soundPausedBefore_ = false;
  bool paused_ = false;  // the gate paused the game and gives it back
  Handle<Object> overlay_;
  std::unique_ptr<Object> ready_;  // built ahead, outside the scene tree
};

// The numbers of a task as the words that fill "gate.task".
std::vector<TextArgument> gateTaskWords(const std::array<int, ParentalGate::kDigits>& task);

}  // namespace pimble
