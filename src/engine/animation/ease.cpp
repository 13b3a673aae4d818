// The ease curves: Robert Penner's equations normalised to start 0, change 1, duration 1.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/tween.h"

namespace pimble {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

// Each family is written once as its "in" curve; "out" and "in-out" are derived from it, which
// is exactly how Penner's out and in-out forms relate to his in forms.
using Curve = float (*)(float);

float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
float inExpo(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float inCirc(float t) { return 1 - std::sqrt(std::max(0.f, 1 - t * t)); }
float inBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float inElasticWithPeriod(float t, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = period / 4;  // amplitude 1: the wave starts at its zero crossing
  const float u = t - 1;
  return -(std::exp2(10 * u) * std::sin((u - s) * 2 * kPi / period));
}
float inElastic(float t) { return inElasticWithPeriod(t, kElasticPeriod); }

float outBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }

float outOf(Curve in, float t) { return 1 - in(1 - t); }
float inOutOf(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// Penner's in-out back uses a larger overshoot (×1.525) so each half overshoots as much as the
// single-sided curves do.
float inOutBack(float t) {
  constexpr float s = kBackOvershoot * 1.525f;
  const float u = 2 * t;
  if (u < 1) return u * u * ((s + 1) * u - s) / 2;
  const float v = u - 2;
  return (v * v * ((s + 1) * v + s) + 2) / 2;
}

// Penner's in-out elastic stretches the period by 1.5.
float inOutElastic(float t) {
  constexpr float period = kElasticPeriod * 1.5f;
  return t < 0.5f ? inElasticWithPeriod(2 * t, period) / 2 : 1 - inElasticWithPeriod(2 - 2 * t, period) / 2;
}

float inOutBounce(float t) { return t < 0.5f ? inBounce(2 * t) / 2 : outBounce(2 * t - 1) / 2 + 0.5f; }

float smoothstep(float t) { return t * t * (3 - 2 * t); }

float evaluateInside(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return inOutOf(inQuad, t);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return outOf(inCubic, t);
    case Ease::InOutCubic: return inOutOf(inCubic, t);
    case Ease::InQuart: return inQuart(t);
    case Ease::OutQuart: return outOf(inQuart, t);
    case Ease::InOutQuart: return inOutOf(inQuart, t);
    case Ease::InQuint:
    case Ease::InStrong: return inQuint(t);
    case Ease::OutQuint:
    case Ease::OutStrong: return outOf(inQuint, t);
    case Ease::InOutQuint:
    case Ease::InOutStrong: return inOutOf(inQuint, t);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return outOf(inExpo, t);
    case Ease::InOutExpo: return inOutOf(inExpo, t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return outOf(inCirc, t);
    case Ease::InOutCirc: return inOutOf(inCirc, t);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return outOf(inElastic, t);
    case Ease::InOutElastic: return inOutElastic(t);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return outOf(inBack, t);
    case Ease::InOutBack: return inOutBack(t);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOutBounce(t);
    case Ease::Custom: return smoothstep(t);
  }
  return t * (2 - t);  // a number scene data made up: the default, out-quad
}

}  // namespace

float evaluateEase(Ease ease, float t) {
  // The ends are pinned here rather than trusted to each formula: cos(π/2) and 2^-10 are not 0
  // in floats, and a tween must land exactly on its end value. NaN counts as the start.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return evaluateInside(ease, t);
}

}  // namespace pimble
