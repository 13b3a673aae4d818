#include "interaction/hint_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen_anchor.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"

namespace pimble {

namespace {
constexpr float kRepeatWait = 8.f;   // after a showing, or after the child touched the screen
constexpr float kSlower = 1.6f;      // the repeat's pace
constexpr float kFade = 0.3f;
constexpr float kPress = 0.3f;
constexpr float kTravel = 1.2f;
constexpr float kHold = 0.4f;
constexpr float kCircles = 1.6f;     // two turns
constexpr float kTapSeconds = 0.8f;  // two taps

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float smooth(float t) { return t * t * (3 - 2 * t); }

// Whether `name` (an object's name or tag) is one of the space-separated marks of `marks`; one ending in '*' stands for
// every name it begins (numbered blobs).
bool namesMark(std::string_view marks, std::string_view name) {
  while (!marks.empty()) {
    const size_t space = marks.find(' ');
    std::string_view one = marks.substr(0, space);
    marks = space == std::string_view::npos ? std::string_view{} : marks.substr(space + 1);
    if (one.empty()) continue;
    if (one.back() == '*' ? name.substr(0, one.size() - 1) == one.substr(0, one.size() - 1) : name == one) return true;
  }
  return false;
}

template <class Fn>
void visitTree(const Object& o, Fn&& fn) {
  fn(o);
  for (const auto& child : o.children()) visitTree(*child, fn);
}
}  // namespace

void HintHand::describe(ClassBuilder<HintHand>& c) {
  c.field("Tool", &HintHand::Tool)
      .field("Target", &HintHand::Target)
      .field("WorkingPart", &HintHand::WorkingPart)
      .field("MarkName", &HintHand::MarkName)
      .field("Targets", &HintHand::Targets)
      .field("Gesture", &HintHand::Gesture)
      .field("Glow", &HintHand::Glow)
      .field("Hand", &HintHand::Hand)
      .field("Fingertip", &HintHand::Fingertip)
      .field("PathFrom", &HintHand::PathFrom)
      .field("PathTo", &HintHand::PathTo)
      .field("FirstWait", &HintHand::FirstWait);
}

void HintHand::awake() { shape_.points.reserve(8); }  // a box's corners, with room to spare

void HintHand::onEnable() {
  waited_ = 0;
  shown_ = 0;
  phase_ = -1;
  place({}, false, 0);
  path_ = currentPath();
  markPath();
}

void HintHand::markPath() {
  if (PathFrom) PathFrom->setPosition({path_.from.x, path_.from.y, 0});
  if (PathTo) {
    PathTo->setPosition({path_.to.x, path_.to.y, 0});
    PathTo->setLocalScale({path_.radius, 1, 1});
  }
}

void HintHand::onDisable() { setGlow(false); }

void HintHand::update() {
  if (engine().paused()) return;
  const float dt = engine().time().deltaTime;
  if (engine().input().pointerWentDown()) {
    // The child is doing something: the hand steps aside and waits again.
    if (showing()) end();
    waited_ = 0;
    shown_ = std::max(shown_, 1);
    return;
  }
  if (!showing()) {
    waited_ += dt;
    if (waited_ >= (shown_ == 0 ? FirstWait : kRepeatWait)) begin();
    return;
  }
  phase_ += dt;
  const float pace = shown_ > 1 ? kSlower : 1.f;
  const float t = phase_ / pace;
  const float total = moveSeconds();
  if (t >= total + 2 * kFade) {
    end();
    return;
  }
  bool pressed = false;
  const Vec2 tip = fingertipAt(std::clamp(t - kFade, 0.f, total), pressed);
  const float alpha = std::min({1.f, t / kFade, (total + 2 * kFade - t) / kFade});
  place(tip, pressed, std::max(0.f, alpha));
}

void HintHand::begin() {
  path_ = currentPath();
  ++shown_;
  phase_ = 0;
  waited_ = 0;
  setGlow(shown_ > 1);
  // The hand trails on the side it comes from: from below it points up, and the reverse.
  const Vec2 d = {path_.to.x - path_.from.x, path_.to.y - path_.from.y};
  const float len = length(d);
  if (Gesture == HintGesture::Tap || len < 1e-3f)
    approach_ = {0, path_.to.y < 0 ? 1.f : -1.f};
  else
    approach_ = {d.x / len, d.y / len};
  edge_ = 0;
  const Object* shown = Gesture == HintGesture::Tap ? Tool.get() : Target.get();
  if (MarkName.empty() && Targets.empty() && shown) edge_ = length(edgeOffset(approach_));
  if (Gesture == HintGesture::Tap && !handFits()) {
    // No room for the hand on that side (a control by the screen's edge): it comes from the other.
    approach_ = {0, -approach_.y};
    if (shown) edge_ = length(edgeOffset(approach_));
  }
  markPath();
}

bool HintHand::handFits() const {
  const Camera* camera = mainCamera(engine());
  if (!Hand || !Hand->sprite || !camera) return true;
  // The hand is drawn within the frame, or within the whole screen when anchored to its edge.
  const Rect view = anchoredToScreen(Hand->object())
                        ? camera->screenView(engine().screenWidth(), engine().screenHeight())
                        : camera->worldView();
  const float reach = std::abs(Fingertip.y) + Hand->sprite->sizeInUnits().y * std::abs(Hand->object().lossyScale().y) / 2;
  const float tip = path_.to.y - approach_.y * edge_;
  constexpr float kMargin = 0.25f;  // not glued to the edge either
  return approach_.y > 0 ? tip - reach - kMargin >= view.y : tip + reach + kMargin <= view.y + view.h;
}

void HintHand::end() {
  phase_ = -1;
  waited_ = 0;
  setGlow(false);
  place({}, false, 0);
}

HintHand::Path HintHand::currentPath() const {
  Path p;
  // A tap is on the tool (the control) itself; other moves go to the target.
  const Object* aim = Gesture == HintGesture::Tap ? Tool.get() : (Target ? Target.get() : Tool.get());
  Vec2 to = aim ? aim->position().xy() : object().position().xy();
  float radius = 0.35f;
  if (!MarkName.empty() || !Targets.empty()) {
    // What is left to do: the middle of the remaining marks, the circle reaching each.
    Vec2 sum{};
    int count = 0;
    auto eachMark = [&](auto&& fn) {
      for (const Handle<Object>& place : Targets)
        if (place && !place->destroyPending()) fn(place->position().xy());
      if (MarkName.empty()) return;
      for (const auto& root : engine().roots())
        visitTree(*root, [&](const Object& o) {
          if (o.activeInHierarchy() && !o.destroyPending() &&
              (namesMark(MarkName, o.name()) || namesMark(MarkName, o.tag())))
            fn(o.position().xy());
        });
    };
    eachMark([&](Vec2 m) {
      sum = {sum.x + m.x, sum.y + m.y};
      ++count;
    });
    if (count > 0 && Gesture == HintGesture::Drag) {
      // A drag takes the tool to one mark at a time: the first one left.
      bool first = true;
      eachMark([&](Vec2 m) {
        if (first) to = m;
        first = false;
      });
    } else if (count > 0) {
      to = {sum.x / count, sum.y / count};
      float reach = 0;
      eachMark([&](Vec2 m) { reach = std::max(reach, length({m.x - to.x, m.y - to.y})); });
      radius = std::clamp(reach, 0.25f, 1.2f);
    }
  } else if (const auto* area = Target ? Target->getComponent<Collider2D>() : nullptr) {
    // Rubbing over an area (a face to paint): circles reaching across it.
    area->computeWorldShape(shape_);
    const float half = std::max(shape_.max.x - shape_.min.x, shape_.max.y - shape_.min.y) / 2;
    radius = std::clamp(half, 0.25f, 1.2f);
  } else if (const auto* picture = Target ? Target->getComponent<SpriteRenderer>() : nullptr) {
    // A picture to rub away (a mask): circles over most of it.
    if (picture->sprite) {
      const Vec2 size = picture->sprite->sizeInUnits();
      const Vec3 scale = Target->localScale();
      radius = std::clamp(0.4f * std::max(size.x * std::abs(scale.x), size.y * std::abs(scale.y)), 0.25f, 1.2f);
    }
  }
  if (Gesture != HintGesture::Tap && Tool && WorkingPart) {
    // The finger holds the tool by its reference point; its working part must reach the target.
    const Vec2 part = WorkingPart->position().xy(), held = Tool->position().xy();
    to = {to.x + held.x - part.x, to.y + held.y - part.y};
  }
  p.to = to;
  p.from = Gesture == HintGesture::Tap ? to : (Tool ? Tool->position().xy() : to);
  p.radius = Gesture == HintGesture::Rub ? radius : 0;
  return p;
}

float HintHand::moveSeconds() const {
  switch (Gesture) {
    case HintGesture::Tap: return kPress + kTapSeconds;
    case HintGesture::Rub: return kPress + kTravel + kCircles + kHold;
    case HintGesture::Drag: break;
  }
  return kPress + kTravel + kHold;
}

Vec2 HintHand::fingertipAt(float t, bool& pressed) const {
  const Vec2 stop = {path_.to.x - approach_.x * edge_, path_.to.y - approach_.y * edge_};
  if (Gesture == HintGesture::Tap) {
    // Two taps: the finger dips onto the control and lifts, twice.
    const float u = std::fmod(std::max(0.f, t - kPress), kTapSeconds / 2) / (kTapSeconds / 2);
    pressed = t > kPress && u < 0.5f;
    const float lift = pressed ? 0.f : 0.12f;
    return {stop.x - approach_.x * lift, stop.y - approach_.y * lift};
  }
  pressed = t >= kPress;
  if (t < kPress) return path_.from;
  const float travel = std::min(1.f, (t - kPress) / kTravel);
  const Vec2 at = lerp(path_.from, Gesture == HintGesture::Rub ? path_.to : stop, smooth(travel));
  if (Gesture != HintGesture::Rub || t < kPress + kTravel) return at;
  const float turns = std::min(1.f, (t - kPress - kTravel) / kCircles) * 2;
  const float angle = turns * 2 * 3.14159265f;
  const float r = path_.radius * std::sin(std::min(1.f, turns * 4) * 1.5707963f);  // spirals out
  return {path_.to.x + r * std::sin(angle), path_.to.y + r * std::cos(angle)};
}

void HintHand::place(Vec2 tip, bool pressed, float alpha) {
  if (!Hand) return;
  Hand->color.a = alpha;
  if (!Hand->enabled()) Hand->setEnabled(true);  // drawn at the alpha, so nothing comes or goes
  if (alpha <= 0) return;
  // Pointing up, the picture is turned over: the fingertip comes above the hand.
  const bool up = approach_.y > 0;
  Hand->flipY = up;
  const float press = pressed ? 0.92f : 1.f;
  const Vec2 offset = {Fingertip.x * press, (up ? -Fingertip.y : Fingertip.y) * press};
  Object& hand = Hand->object();
  hand.setPosition({tip.x - offset.x, tip.y - offset.y, hand.position().z});
}

void HintHand::setGlow(bool on) {
  if (Glow) Glow->setActive(on);
}

Vec2 HintHand::edgeOffset(Vec2 towards) const {
  const Object* shown = Gesture == HintGesture::Tap ? Tool.get() : Target.get();
  const auto* collider = shown ? shown->getComponent<Collider2D>() : nullptr;
  if (!collider) return {towards.x * 0.15f, towards.y * 0.15f};
  collider->computeWorldShape(shape_);  // into kept storage: a showing takes nothing from the heap
  const WorldShape& shape = shape_;
  // Half the target's extent along the approach, a little inside its edge.
  const float hx = (shape.max.x - shape.min.x) / 2, hy = (shape.max.y - shape.min.y) / 2;
  const float reach = std::min(std::abs(towards.x) > 1e-3f ? hx / std::abs(towards.x) : 1e9f,
                               std::abs(towards.y) > 1e-3f ? hy / std::abs(towards.y) : 1e9f);
  const float stop = std::max(0.f, reach * 0.8f);
  return {towards.x * stop, towards.y * stop};
}

}  // namespace pimble
