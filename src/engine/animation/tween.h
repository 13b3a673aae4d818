#pragma once
// Tweens of position, local position and local scale on game time. They never cancel each
// other, stand still while paused, and die quietly with their object.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/engine_system.h"

namespace pimble {

class Engine;
class Object;
class Component;

// Ease kinds by the numbers scene data stores.
enum class Ease : int {
  Linear = 0,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Custom = 31,
  InStrong = 32, OutStrong, InOutStrong,
};

// Progress 0..1 → eased 0..1 (elastic and back overshoot). Exactly 0 at t <= 0 and exactly 1 at
// t >= 1 for every kind. Custom is smoothstep, 3t² - 2t³ (an engine may replace it, see
// TweenEngine::setCustomCurve); numbers outside the enum fall back to OutQuad.
float evaluateEase(Ease ease, float t);

enum class TweenProperty { Position, LocalPosition, LocalScale };

class TweenEngine : public EngineSystem {
 public:
  explicit TweenEngine(Engine& engine);
  ~TweenEngine() override;

  // Starts a tween from the property's current value to `end`. `onComplete` runs once when it
  // ends, and only while `owner` (when given) still exists.
  uint64_t to(Object& target, TweenProperty property, Vec3 end, float duration, Ease ease = Ease::OutQuad,
              std::function<void()> onComplete = {}, Component* owner = nullptr);
  uint64_t move(Object& target, Vec3 worldEnd, float duration, Ease ease = Ease::OutQuad,
                std::function<void()> onComplete = {}, Component* owner = nullptr) {
    return to(target, TweenProperty::Position, worldEnd, duration, ease, std::move(onComplete), owner);
  }
  uint64_t moveLocal(Object& target, Vec3 localEnd, float duration, Ease ease = Ease::OutQuad,
                     std::function<void()> onComplete = {}, Component* owner = nullptr) {
    return to(target, TweenProperty::LocalPosition, localEnd, duration, ease, std::move(onComplete), owner);
  }
  uint64_t scale(Object& target, Vec3 end, float duration, Ease ease = Ease::OutQuad,
                 std::function<void()> onComplete = {}, Component* owner = nullptr) {
    return to(target, TweenProperty::LocalScale, end, duration, ease, std::move(onComplete), owner);
  }

  // Advances every tween by `gameSeconds` (the engine calls this once per frame). Each live tween
  // writes its value in creation order, so the later one wins on a shared property. A tween of
  // duration <= 0 writes its end value and completes at the first update, paused or not. A tween
  // started during an update (say from a completion callback) starts at the next one, from the
  // value its property has when it is created.
  void update(float gameSeconds);
  void afterComponents(float realSeconds) override;  // the frame's game time, none while paused
  // Tweens not yet completed or cancelled whose object is still there.
  size_t running() const;
  bool isTweening(const Object& target) const;

  // Stops a tween where it is, without its callback; false when it is no longer running.
  bool cancel(uint64_t id);
  // Stops every tween of `target`; returns how many.
  size_t cancelAll(const Object& target);

  // The curve Ease::Custom follows in this engine; an empty function restores smoothstep. Its
  // ends are pinned: progress 0 is always 0 and progress 1 always 1, and a non-finite value
  // falls back to smoothstep.
  void setCustomCurve(std::function<float(float)> curve);

 private:
  struct Impl;
  Engine& engine_;  // a pause that begins in a callback stops the remaining tweens
  std::unique_ptr<Impl> impl_;
};

}  // namespace pimble
