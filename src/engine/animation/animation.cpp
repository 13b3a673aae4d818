#include "engine/animation/animation.h"

#include <cmath>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/render/sprite.h"

namespace pimble {
namespace {

// A frame spanning more passes of a looping clip than this fires the events of this many and
// skips the rest, so a stalled frame cannot flood the game with calls.
constexpr int kMaxPassesPerFrame = 64;

// Adds the events of `clip` that lie in from..to (from itself only when `withFrom`).
void collectEvents(const AnimationClip& clip, float from, bool withFrom, float to,
                   std::vector<const AnimationEvent*>& out) {
  for (const AnimationEvent& e : clip.events)
    if ((withFrom ? e.time >= from : e.time > from) && e.time <= to) out.push_back(&e);
}

}  // namespace

void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("controller", &Animator::controller).field("speed", &Animator::speed);
  c.method("SetState", &Animator::SetState);
}

void Animator::bind() {
  if (bound()) return;
  bound_ = true;
  boundTo_ = controller.get();
  playing_ = controller;
  warned_.clear();
  const int state = controller ? controller->defaultState : 0;
  integers_["state"] = state;
  play(controller ? controller->clipForState(state) : nullptr);
}

void Animator::play(const AnimationClip* clip) {
  clip_ = clip;
  time_ = 0;
  passStarting_ = true;
  ++generation_;
}

void Animator::setInteger(const std::string& name, int value) {
  bind();
  int& slot = integers_[name];
  const bool changed = slot != value;
  slot = value;
  if (name != "state" || !changed || !controller) return;
  if (const AnimationClip* clip = controller->clipForState(value)) play(clip);
}

int Animator::getInteger(const std::string& name) const {
  if (!bound() && name == "state") return controller ? controller->defaultState : 0;
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

const AnimationClip* Animator::currentClip() const { return bound() ? clip_ : nullptr; }

void Animator::onDisable() { bound_ = false; }

void Animator::advance(float gameSeconds) {
  bind();
  if (!clip_) return;
  float step = gameSeconds * speed;
  if (!(step > 0)) return;  // paused, frozen, or not a number
  const std::shared_ptr<AnimatorController> hold = playing_;  // callbacks may replace the controller
  const AnimationClip& clip = *clip_;
  const bool wraps = clip.loop && clip.length > 0;
  if (wraps && step > kMaxPassesPerFrame * clip.length)
    step = (kMaxPassesPerFrame - 1) * clip.length + std::fmod(step, clip.length);

  // Walk the passes this frame covers, gathering their events in order.
  // The list's storage is kept between frames (and lent out, so a nested advance gets its own).
  std::vector<const AnimationEvent*> due = std::move(events_);
  due.clear();
  float from = time_;
  bool withFrom = passStarting_;
  float t = time_ + step;
  while (wraps && t >= clip.length) {
    collectEvents(clip, from, withFrom, clip.length, due);
    t -= clip.length;
    from = 0;
    withFrom = true;
  }
  if (!wraps && t > clip.length) t = clip.length;
  collectEvents(clip, from, withFrom, t, due);
  time_ = t;
  passStarting_ = false;

  const Handle<Animator> self(this);
  const unsigned long long generation = generation_;
  if (!writeValues(clip, t)) return;
  for (const AnimationEvent* e : due) {
    // An event (or a value write) may have switched the clip, turned us off or destroyed us.
    if (!self || generation_ != generation || !isActiveAndEnabled() || object().destroyPending()) return;
    engine().sendMessage(object(), e->method, e->arg);
  }
  if (self) events_ = std::move(due);
}

bool Animator::writeValues(const AnimationClip& clip, float t) {
  const Handle<Animator> self(this);
  for (const AnimationTrack& track : clip.tracks) {
    Object* target = track.path.empty() ? &object() : object().findChild(track.path);
    if (!target) {
      warnOnce(track, "no child \"" + track.path + "\"");
      continue;
    }
    const KeyValue value = track.sample(t);
    switch (track.property) {
      case AnimatedProperty::LocalPosition: target->setLocalPosition(std::get<Vec3>(value)); break;
      case AnimatedProperty::LocalScale: target->setLocalScale(std::get<Vec3>(value)); break;
      case AnimatedProperty::LocalRotation: target->setLocalRotation(std::get<float>(value)); break;
      case AnimatedProperty::Alpha:
      case AnimatedProperty::Sprite: {
        SpriteRenderer* renderer = target->getComponent<SpriteRenderer>();
        if (!renderer) {
          warnOnce(track, "no SpriteRenderer");
        } else if (track.property == AnimatedProperty::Alpha) {
          renderer->color.a = std::get<float>(value);
        } else {
          renderer->sprite = std::get<std::shared_ptr<Sprite>>(value);
        }
        break;
      }
      case AnimatedProperty::Active:
        // Switching runs enable and disable hooks, which may do anything.
        target->setActive(std::get<bool>(value));
        if (!self) return false;
        break;
    }
  }
  return true;
}

void Animator::warnOnce(const AnimationTrack& track, const std::string& problem) {
  if (!warned_.insert(&track).second) return;
  const std::string where = track.path.empty() ? std::string("itself") : "\"" + track.path + "\"";
  engine().log("Animator on \"" + object().path() + "\": " + animatedPropertyName(track.property) + " of " +
               where + ": " + problem);
}

Animation::Animation(Engine& engine) : engine_(engine) {}
Animation::~Animation() = default;

void Animation::afterComponents(float) { update(engine_.paused() ? 0.f : engine_.time().deltaTime); }

const std::vector<Animator*>& Animation::animators() {
  if (indexedVersion_ == engine_.structureVersion()) return animators_;
  indexedVersion_ = engine_.structureVersion();
  animators_.clear();
  auto visit = [&](auto& self, Object& o) -> void {
    for (size_t i = 0; i < o.components().size(); ++i)
      if (auto* a = dynamic_cast<Animator*>(o.components()[i].get())) animators_.push_back(a);
    for (size_t i = 0; i < o.children().size(); ++i) self(self, *o.children()[i]);
  };
  for (size_t i = 0; i < engine_.roots().size(); ++i) visit(visit, *engine_.roots()[i]);
  return animators_;
}

void Animation::update(float gameSeconds) {
  // Taken before the first advances: events may change the tree (and so the list).
  batch_.clear();
  for (Animator* a : animators())
    if (a->object().activeInHierarchy()) batch_.emplace_back(a);
  for (const Handle<Animator>& h : batch_)
    if (Animator* a = h.get(); a && a->isActiveAndEnabled()) a->advance(engine_.paused() ? 0.f : gameSeconds);
  batch_.clear();
}

}  // namespace pimble
