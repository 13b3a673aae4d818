#pragma once
// Animation controllers and their clips (scene data files, see animation_data.h). The integer
// parameter "state" chooses the clip; clips key placement, sprite, alpha and child active
// flags, and fire events that call methods by name at set times.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_data.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/registry.h"

namespace pimble {

class Engine;

// Plays the clips of a controller on its object. Each frame it advances by game time × speed,
// writes every keyed value at the new playhead, then sends the events the playhead crossed, in
// time order, as named messages to all components of its object. A clip's playhead covers
// 0..length inclusive on each pass, so every event fires exactly once per pass (an event at 0 on
// the first frame of the pass) however long the frame. Looping clips wrap; the others hold their
// last frame and keep writing it.
//
// Nothing happens on a frame that adds no time (pause, speed 0) or while the Animator is not
// active and enabled. Turning it off (or its object) sends it back to the default state: when
// it comes on again the default clip starts over, as a panel that is shown again replays its
// opening.
class Animator : public Component {
 public:
  static constexpr const char* kClassName = "Animator";
  static void describe(ClassBuilder<Animator>& c);

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;  // multiplies game time; 0 (or less) freezes

  // Integer parameters. Setting "state" to a new value that has a clip starts that clip from
  // its beginning; a value without a clip leaves the current clip playing. Before its first
  // frame "state" reads as the controller's default state.
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;
  void SetState(int state) { setInteger("state", state); }

  // The clip playing (null when the state has none) and the time into its current pass.
  const AnimationClip* currentClip() const;
  float clipTime() const { return time_; }

  // Moves the playhead by `gameSeconds` × speed (Animation::update calls this every frame).
  void advance(float gameSeconds);

  void onDisable() override;

 private:
  // Takes up the controller the first time it is seen (or again after a change or a reset).
  void bind();
  bool bound() const { return bound_ && boundTo_ == controller.get(); }
  void play(const AnimationClip* clip);
  // False when a callback destroyed this Animator while values were written.
  bool writeValues(const AnimationClip& clip, float t);
  void warnOnce(const AnimationTrack& track, const std::string& problem);

  bool bound_ = false;
  const AnimatorController* boundTo_ = nullptr;
  std::shared_ptr<AnimatorController> playing_;  // keeps the clip alive while it plays
  const AnimationClip* clip_ = nullptr;
  float time_ = 0;
  bool passStarting_ = false;  // the events at the start of this pass have not fired yet
  unsigned long long generation_ = 0;  // counts clip starts, so event loops notice a switch
  std::map<std::string, int> integers_;
  std::vector<const AnimationEvent*> events_;  // storage for the events one advance sends
  std::set<const AnimationTrack*> warned_;
};

class Animation : public EngineSystem {
 public:
  explicit Animation(Engine& engine);
  ~Animation() override;
  // Advances every active, enabled Animator in scene order by game time (once per frame).
  // Animators that events turn off or destroy along the way are skipped; ones they create
  // start on the next frame.
  void update(float gameSeconds);
  void afterComponents(float realSeconds) override;  // the frame's game time, none while paused
  // Every Animator of the scene in scene order, active or not; rebuilt only after the tree
  // changed.
  const std::vector<Animator*>& animators();

 private:
  Engine& engine_;
  uint64_t indexedVersion_ = 0;
  std::vector<Animator*> animators_;
  std::vector<Handle<Animator>> batch_;  // kept between frames, so a frame allocates nothing
};

}  // namespace pimble
