#pragma once
// Tweens of position, local position and local scale on game time. They never cancel each
// other, stand still while paused, and die quietly with their object.
#include <cstdint>
#include <functional>

#include "platform/handle.h"
#include "platform/math.h"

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

// Progress 0..1 → eased 0..1 (elastic and back overshoot).
float evaluateEase(Ease ease, float t);

enum class TweenProperty { Position, LocalPosition, LocalScale };

class TweenEngine {
 public:
  explicit TweenEngine(Engine& engine);
  ~TweenEngine();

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

  // Advances every tween by `gameSeconds` (the engine calls this once per frame).
  void update(float gameSeconds);
  size_t running() const;
  bool isTweening(const Object& target) const;

 private:
  struct Impl;
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pimble
