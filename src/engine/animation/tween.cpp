#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace pimble {
namespace {

struct Tween {
  uint64_t id;
  Handle<Object> target;
  Handle<Component> owner;
  bool hasOwner;
  TweenProperty property;
  Ease ease;
  Vec3 from;
  Vec3 end;
  float duration;
  double elapsed = 0;  // double: sixty float sixtieths must add up to a full second
  std::function<void()> onComplete;
  bool done = false;
};

Vec3 readProperty(const Object& o, TweenProperty p) {
  switch (p) {
    case TweenProperty::Position: return o.position();
    case TweenProperty::LocalPosition: return o.localPosition();
    case TweenProperty::LocalScale: return o.localScale();
  }
  return {};
}

void writeProperty(Object& o, TweenProperty p, Vec3 value) {
  switch (p) {
    case TweenProperty::Position: o.setPosition(value); return;
    case TweenProperty::LocalPosition: o.setLocalPosition(value); return;
    case TweenProperty::LocalScale: o.setLocalScale(value); return;
  }
}

// An object asked to be destroyed still exists until the end of the frame, but its tweens end
// now: nothing should complete on something that is going away.
Object* liveTarget(const Tween& t) {
  Object* o = t.target.get();
  return o && !o->destroyPending() ? o : nullptr;
}

bool isLive(const Tween& t) { return !t.done && liveTarget(t); }

bool ownerStillThere(const Tween& t) {
  if (!t.hasOwner) return true;
  const Component* c = t.owner.get();
  return c && !c->destroyPending();
}

}  // namespace

struct TweenEngine::Impl {
  // Both lists stay in creation order. Tweens made while `active` is being walked (from a
  // completion callback) wait in `starting`, so the walk never sees its list reallocate.
  std::vector<Tween> active;
  std::vector<Tween> starting;
  std::function<float(float)> customCurve;
  uint64_t nextId = 1;

  float ease(Ease kind, float t) const {
    if (kind != Ease::Custom || !customCurve || !(t > 0) || t >= 1) return evaluateEase(kind, t);
    const float v = customCurve(t);
    return std::isfinite(v) ? v : evaluateEase(Ease::Custom, t);
  }

  template <class Fn>
  void forEach(Fn&& fn) {
    for (Tween& t : active) fn(t);
    for (Tween& t : starting) fn(t);
  }
  template <class Fn>
  void forEach(Fn&& fn) const {
    for (const Tween& t : active) fn(t);
    for (const Tween& t : starting) fn(t);
  }
};

TweenEngine::TweenEngine(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
TweenEngine::~TweenEngine() = default;

void TweenEngine::afterComponents(float) { update(engine_.paused() ? 0.f : engine_.time().deltaTime); }

uint64_t TweenEngine::to(Object& target, TweenProperty property, Vec3 end, float duration, Ease ease,
                         std::function<void()> onComplete, Component* owner) {
  const uint64_t id = impl_->nextId++;
  impl_->starting.push_back(Tween{id, &target, owner, owner != nullptr, property, ease,
                                  readProperty(target, property), end, duration, 0, std::move(onComplete)});
  return id;
}

void TweenEngine::update(float gameSeconds) {
  double dt = gameSeconds > 0 ? gameSeconds : 0;  // negative or NaN: time stands still
  Impl& m = *impl_;
  for (Tween& t : m.starting) m.active.push_back(std::move(t));
  m.starting.clear();

  for (Tween& t : m.active) {
    if (t.done) continue;
    if (dt > 0 && engine_.paused()) dt = 0;  // a callback paused the game: the rest hold still
    Object* o = liveTarget(t);
    if (!o) {
      t.done = true;  // the object is gone: no value, no callback
      continue;
    }
    t.elapsed += dt;
    const bool finished = !(t.duration > 0) || t.elapsed >= t.duration;
    // The last value is the end value itself, not a lerp that may miss it by a rounding step.
    writeProperty(*o, t.property,
                  finished ? t.end : lerp(t.from, t.end, m.ease(t.ease, static_cast<float>(t.elapsed / t.duration))));
    if (!finished) continue;
    t.done = true;
    if (t.onComplete && ownerStillThere(t)) {
      // Moved out first so a callback that cancels its own tween cannot destroy itself mid-call.
      std::function<void()> callback = std::move(t.onComplete);
      callback();
    }
  }
  std::erase_if(m.active, [](const Tween& t) { return t.done; });
}

size_t TweenEngine::running() const {
  size_t n = 0;
  impl_->forEach([&](const Tween& t) { n += isLive(t); });
  return n;
}

bool TweenEngine::isTweening(const Object& target) const {
  bool found = false;
  impl_->forEach([&](const Tween& t) { found = found || (t.target.get() == &target && isLive(t)); });
  return found;
}

bool TweenEngine::cancel(uint64_t id) {
  bool stopped = false;
  impl_->forEach([&](Tween& t) {
    if (t.id != id || t.done) return;
    stopped = isLive(t);
    t.done = true;
    t.onComplete = nullptr;
  });
  return stopped;
}

size_t TweenEngine::cancelAll(const Object& target) {
  size_t n = 0;
  impl_->forEach([&](Tween& t) {
    if (t.done || t.target.get() != &target) return;
    n += isLive(t);
    t.done = true;
    t.onComplete = nullptr;
  });
  return n;
}

void TweenEngine::setCustomCurve(std::function<float(float)> curve) { impl_->customCurve = std::move(curve); }

}  // namespace pimble
