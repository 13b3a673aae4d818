#include "engine/gate/parental_gate.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/text_table.h"
#include "engine/gate/gate_piece.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_source.h"

namespace pimble {

const char* gateOutcomeName(GateOutcome outcome) {
  switch (outcome) {
    case GateOutcome::Passed: return "passed";
    case GateOutcome::Closed: return "closed";
    case GateOutcome::BackKey: return "back";
    case GateOutcome::TimedOut: return "timed out";
    case GateOutcome::Refused: return "refused";
    case GateOutcome::Wrong: return "wrong";
    case GateOutcome::Locked: return "locked";
  }
  return "refused";
}

std::vector<TextArgument> gateTaskWords(const std::array<int, ParentalGate::kDigits>& task) {
  std::vector<TextArgument> words;
  for (int digit : task) words.push_back({std::string(ParentalGate::kNumberKey) + std::to_string(digit)});
  return words;
}

ParentalGate::ParentalGate(Engine& engine) : engine_(engine) {}
ParentalGate::~ParentalGate() = default;

void ParentalGate::ask(const std::string& url, Open open) {
  askFor(url, [open = std::move(open), url] { open(url); });
}

void ParentalGate::askFor(const std::string& what, std::function<void()> passed) {
  if (showing_) {
    engine_.log("a grown-up gate is already showing; " + what + " was not opened");
    return;
  }
  showing_ = true;
  passed_ = std::move(passed);
  engine_.journal().gates.push_back({engine_.time().time, what, "showing", ""});
  wrong_ = 0;
  idle_ = 0;
  if (lockedFor_ > 0) return finish(GateOutcome::Locked);
  if (answer_ == GateAnswer::Pass) return finish(GateOutcome::Passed);
  if (answer_ == GateAnswer::Refuse) return finish(GateOutcome::Refused);
  newTask();
  pause();
  buildOverlay();
}

// Five different digits, and the keypad's ten places in a fresh order, so neither a remembered
// row nor a remembered spot on the screen passes the next gate.
void ParentalGate::newTask() {
  Random& random = engine_.random();
  std::array<int, 10> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int i = 9; i > 0; --i) std::swap(digits[size_t(i)], digits[size_t(random.range(0, i + 1))]);
  std::copy_n(digits.begin(), kDigits, task_.begin());
  for (int i = 9; i > 0; --i) std::swap(keypad_[size_t(i)], keypad_[size_t(random.range(0, i + 1))]);
  entered_.clear();
  ++taskNumber_;
  const TextTable& texts = engine_.texts();
  engine_.journal().gates.back().task = texts.format(texts.language(), kTaskKey, gateTaskWords(task_));
}

void ParentalGate::pause() {
  timeScaleBefore_ = engine_.timeScale();
  soundPausedBefore_ = engine_.audio().paused();
  engine_.setTimeScale(0);
  engine_.audio().setPaused(true);
  paused_ = true;
}

// The gate stands in front of the camera, whatever scene is on screen, and stays through a scene
// load until it is answered. A gate that cannot be drawn must not leave a paused game that waits
// for an answer nobody can see, so it refuses at once.
void ParentalGate::buildOverlay() {
  std::unique_ptr<Object> root = std::move(ready_);
  SceneSource* scenes = engine_.sceneSource();
  std::string error = root ? "" : scenes ? scenes->buildPiece(engine_, kPiece, root) : "no scene data";
  if (error.empty() && root) error = gatePieceProblem(*root);
  if (!error.empty() || !root) {
    engine_.log("the grown-up gate cannot be shown: " + error);
    return finish(GateOutcome::Refused);
  }
  // The piece is laid out for the game's usual view, 10 units tall; a camera that shows more or
  // less of the scene gets it scaled to fill the same part of the screen.
  if (const Camera* camera = mainCamera(engine_)) {
    const Vec3 eye = camera->object().position();
    root->setPosition({eye.x, eye.y, 0});
    const float fit = camera->orthographicSize / kViewHalfHeight;
    if (fit > 0) root->setLocalScale({fit, fit, 1});
  }
  Object& shown = engine_.adopt(std::move(root));
  engine_.dontDestroyOnLoad(&shown);
  overlay_ = &shown;
}

std::vector<std::shared_ptr<Texture>> ParentalGate::prepare() {
  std::vector<std::shared_ptr<Texture>> pictures;
  if (showing_) return pictures;
  if (!ready_) {
    SceneSource* scenes = engine_.sceneSource();
    std::unique_ptr<Object> root;
    if (!scenes || !scenes->buildPiece(engine_, kPiece, root).empty() || !root || !gatePieceProblem(*root).empty())
      return pictures;
    ready_ = std::move(root);
  }
  auto collect = [&](auto& self, const Object& object) -> void {
    if (const auto* r = object.getComponent<SpriteRenderer>(); r && r->sprite && r->sprite->texture)
      pictures.push_back(r->sprite->texture);
    for (const auto& child : object.children()) self(self, *child);
  };
  collect(collect, *ready_);
  return pictures;
}

void ParentalGate::press(int digit) {
  if (!showing_ || digit < 0 || digit > 9) return;
  idle_ = 0;
  entered_.push_back(digit);
  if (entered() < kDigits) return;
  if (std::equal(entered_.begin(), entered_.end(), task_.begin())) return finish(GateOutcome::Passed);
  if (++wrong_ >= kWrongAnswers) {
    lockedFor_ = kLockSeconds;
    engine_.log("three wrong answers at the grown-up gate: every gate is refused for a minute");
    return finish(GateOutcome::Wrong);
  }
  newTask();
}

void ParentalGate::frame(float realSeconds) {
  lockedFor_ = std::max(0.f, lockedFor_ - realSeconds);
  if (!showing_) return;
  if (engine_.input().takeBack()) return finish(GateOutcome::BackKey);
  if (engine_.input().pointerWentDown()) {
    idle_ = 0;
    return;
  }
  idle_ += realSeconds;
  if (idle_ >= kTimeoutSeconds) return finish(GateOutcome::TimedOut);
}

void ParentalGate::finish(GateOutcome outcome) {
  if (!showing_) return;
  showing_ = false;
  entered_.clear();
  std::function<void()> passed = std::move(passed_);
  passed_ = nullptr;
  engine_.journal().gates.back().outcome = gateOutcomeName(outcome);
  if (paused_) {
    paused_ = false;
    engine_.setTimeScale(timeScaleBefore_);
    engine_.audio().setPaused(soundPausedBefore_);
  }
  if (Object* shown = overlay_.get()) engine_.destroy(shown);
  overlay_.reset();
  if (outcome == GateOutcome::Passed && passed) passed();
}

}  // namespace pimble
