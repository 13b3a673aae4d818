#include "engine/gate/parental_gate.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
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
  }
  return "refused";
}

void ParentalGate::ask(const std::string& url) {
  if (showing_) {
    engine_.log("a grown-up gate is already showing; " + url + " was not opened");
    return;
  }
  showing_ = true;
  url_ = url;
  engine_.journal().gates.push_back({engine_.time().time, url, "showing"});
  held_ = idle_ = 0;
  holding_ = false;
  if (answer_ == GateAnswer::Pass) return finish(GateOutcome::Passed);
  if (answer_ == GateAnswer::Refuse) return finish(GateOutcome::Refused);
  pause();
  buildOverlay();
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
  std::unique_ptr<Object> root;
  SceneSource* scenes = engine_.sceneSource();
  const std::string error = scenes ? scenes->buildPiece(engine_, kPiece, root) : "no scene data";
  if (!error.empty() || !root) {
    engine_.log("the grown-up gate cannot be shown: " + error);
    return finish(GateOutcome::Refused);
  }
  // The piece is laid out for the game's usual view, 10 units tall; a camera that shows more or
  // less of the scene gets it scaled to fill the same part of the screen.
  if (const Camera* camera = engine_.mainCamera()) {
    const Vec3 eye = camera->object().position();
    root->setPosition({eye.x, eye.y, 0});
    const float fit = camera->orthographicSize / kViewHalfHeight;
    if (fit > 0) root->setLocalScale({fit, fit, 1});
  }
  Object& shown = engine_.adopt(std::move(root));
  engine_.dontDestroyOnLoad(&shown);
  overlay_ = &shown;
}

void ParentalGate::beginHold() {
  if (!showing_ || holding_) return;
  holding_ = true;
  held_ = 0;
}

void ParentalGate::endHold() {
  if (!holding_) return;
  holding_ = false;
  held_ = 0;
  idle_ = 0;
}

float ParentalGate::holdProgress() const { return holding_ ? std::min(1.f, held_ / kHoldSeconds) : 0.f; }

void ParentalGate::frame(float realSeconds) {
  if (!showing_) return;
  if (engine_.input().takeBack()) return finish(GateOutcome::BackKey);
  if (holding_) {
    held_ += realSeconds;
    if (held_ >= kHoldSeconds) return finish(GateOutcome::Passed);
  } else {
    idle_ += realSeconds;
    if (idle_ >= kTimeoutSeconds) return finish(GateOutcome::TimedOut);
  }
}

void ParentalGate::finish(GateOutcome outcome) {
  if (!showing_) return;
  showing_ = false;
  holding_ = false;
  const std::string url = std::move(url_);
  engine_.journal().gates.back().outcome = gateOutcomeName(outcome);
  if (paused_) {
    paused_ = false;
    engine_.setTimeScale(timeScaleBefore_);
    engine_.audio().setPaused(soundPausedBefore_);
  }
  if (Object* shown = overlay_.get()) engine_.destroy(shown);
  overlay_.reset();
  if (outcome == GateOutcome::Passed) engine_.openAddress(url);
}

}  // namespace pimble
