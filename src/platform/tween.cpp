/*
 * Implements a tween engine that holds no tweens: to returns 0 and leaves its target and
 * onComplete untouched, and evaluateEase returns t for every ease.
 */
#include "platform/tween.h"

namespace pimble {

struct TweenEngine::Impl {};
TweenEngine::TweenEngine(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
TweenEngine::~TweenEngine() = default;
uint64_t TweenEngine::to(Object&, TweenProperty, Vec3, float, Ease, std::function<void()>, Component*) { return 0; }
void TweenEngine::update(float) {}
size_t TweenEngine::running() const { return 0; }
bool TweenEngine::isTweening(const Object&) const { return false; }
float evaluateEase(Ease, float t) { return t; }

}  // namespace pimble
