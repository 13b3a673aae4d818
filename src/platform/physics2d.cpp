/*
 * Finds which 2D colliders overlap and tells their objects when a trigger contact begins, lasts or
 * ends. Colliders join a list sorted by id when enabled and leave it when disabled. Each step
 * turns them into world-space shapes, tests every pair, and compares the sorted pair keys with
 * those of the step before. Component callbacks run in the middle of this and may enable or
 * disable colliders, so the loops that make them work on local copies of the contacts.
 */
#include "platform/physics2d.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/object.h"

namespace pimble {
namespace {

// Bounds are worked out here once, so the pair tests can reject distant shapes cheaply. An empty
// list returns early because the bounds start from the first point.
WorldShape polygon(std::vector<Vec2> points) {
  WorldShape s;
  s.points = std::move(points);
  if (s.points.empty()) return s;
  s.min = s.max = s.points[0];
  for (Vec2 p : s.points) {
    s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
    s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
  }
  return s;
}

// Counts how many edges a ray going right from p crosses; an odd count means inside. For the
// square (0,0) to (2,2) and p = (1,1), only the right edge lies beyond x = 1, so the flag flips
// once.
bool insidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // The first test treats a vertex level with p as not above it, so a corner shared by two edges
    // is not counted twice. It also skips horizontal edges, which would divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool segmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  const Vec2 r = p2 - p1, s = q2 - q1;
  const float d = cross(r, s);
  if (d == 0) return false;  // parallel edges: a vertex test catches real overlaps
  // t and u are the positions of the meeting point along each segment, 0 to 1 from start to end.
  // For (0,0)-(2,2) against (0,2)-(2,0), d is -8 and both come out as -4 / -8 = 0.5, so they cross
  // midway.
  const float t = cross(q1 - p1, s) / d, u = cross(q1 - p1, r) / d;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  // Clamping moves the nearest point back to an end of the segment. For p = (5,3) and the segment
  // (0,0)-(4,0), t is 20 / 16 = 1.25, becomes 1, and the distance is taken to (4,0).
  t = std::clamp(t, 0.f, 1.f);
  return (p - (a + ab * t)).length();
}

bool boundsOverlap(const WorldShape& a, const WorldShape& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool circlePolygon(const WorldShape& c, const WorldShape& p) {
  if (p.points.size() < 3) return false;
  // A small circle deep inside a large polygon is farther than its radius from every edge, so the
  // centre has to be tested as well.
  if (insidePolygon(p.points, c.center)) return true;
  for (size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++)
    if (distanceToSegment(c.center, p.points[j], p.points[i]) <= c.radius) return true;
  return false;
}

bool polygonPolygon(const WorldShape& a, const WorldShape& b) {
  if (a.points.size() < 3 || b.points.size() < 3) return false;
  // When one polygon lies wholly within the other no edges cross, and then any single vertex is
  // enough to show it.
  if (insidePolygon(b.points, a.points[0]) || insidePolygon(a.points, b.points[0])) return true;
  for (size_t i = 0, j = a.points.size() - 1; i < a.points.size(); j = i++)
    for (size_t k = 0, l = b.points.size() - 1; k < b.points.size(); l = k++)
      if (segmentsCross(a.points[j], a.points[i], b.points[l], b.points[k])) return true;
  return false;
}

// Indexes and reads the size again on each turn, so no iterator is held while fn runs and may add
// components.
template <class Fn>
void eachComponent(Object& o, Fn fn) {
  // Contact calls reach every component of the object, enabled or not, so a disabled
  // behaviour can still react (and switch itself back on).
  for (size_t i = 0; i < o.components().size(); ++i) fn(*o.components()[i]);
}

}  // namespace

bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
  if (!boundsOverlap(a, b)) return false;
  if (a.circle && b.circle) return (a.center - b.center).length() <= a.radius + b.radius;
  if (a.circle) return circlePolygon(a, b);
  // Overlap is symmetric, so swapping the arguments only puts the circle first, as circlePolygon
  // expects.
  if (b.circle) return circlePolygon(b, a);
  return polygonPolygon(a, b);
}

bool shapeContains(const WorldShape& s, Vec2 p) {
  if (p.x < s.min.x || p.x > s.max.x || p.y < s.min.y || p.y > s.max.y) return false;
  if (s.circle) return (p - s.center).length() <= s.radius;
  return s.points.size() >= 3 && insidePolygon(s.points, p);
}

bool Collider2D::overlapPoint(Vec2 world) const {
  if (!isActiveAndEnabled()) return false;
  return shapeContains(worldShape(), world);
}

void Collider2D::onEnable() { engine().physics().add(*this); }
void Collider2D::onDisable() { engine().physics().remove(*this); }

WorldShape BoxCollider2D::worldShape() const {
  const Affine2 m = object().localToWorld();
  const Vec2 h = size * 0.5f;
  // The corners go round the outline in order, since neighbouring points are read as edges; any
  // other order would make the outline cross itself. Each corner is transformed on its own, so a
  // turned box keeps its true shape.
  return polygon({m.apply(offset + Vec2{-h.x, -h.y}), m.apply(offset + Vec2{h.x, -h.y}),
                  m.apply(offset + Vec2{h.x, h.y}), m.apply(offset + Vec2{-h.x, h.y})});
}

void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& c) {
  describeBase(c);
  c.field("size", &BoxCollider2D::size);
}

WorldShape CircleCollider2D::worldShape() const {
  const Affine2 m = object().localToWorld();
  const Vec3 s = object().lossyScale();
  WorldShape w;
  w.circle = true;
  w.center = m.apply(offset);
  // A circle stays a circle under uneven scale, taking the larger axis; fabs handles mirrored
  // objects. Radius 0.5 at scale (2, -3) gives 1.5.
  w.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  w.min = w.center - Vec2{w.radius, w.radius};
  w.max = w.center + Vec2{w.radius, w.radius};
  return w;
}

void CircleCollider2D::describe(ClassBuilder<CircleCollider2D>& c) {
  describeBase(c);
  c.field("radius", &CircleCollider2D::radius);
}

WorldShape PolygonCollider2D::worldShape() const {
  const Affine2 m = object().localToWorld();
  std::vector<Vec2> pts;
  pts.reserve(points.size());
  // The offset is added before the transform, so it turns and scales with the object.
  for (Vec2 p : points) pts.push_back(m.apply(p + offset));
  return polygon(std::move(pts));
}

void PolygonCollider2D::describe(ClassBuilder<PolygonCollider2D>& c) {
  describeBase(c);
  c.field("points", &PolygonCollider2D::points);
}

void Physics2D::add(Collider2D& c) {
  // The id is given once and kept through later disabling, so a collider that is enabled again
  // returns to its old place in the order. step() relies on this list being sorted by id.
  if (c.id_ == 0) c.id_ = nextId_++;
  auto it = std::lower_bound(colliders_.begin(), colliders_.end(), c.id_,
                             [](Collider2D* x, uint64_t id) { return x->id_ < id; });
  if (it == colliders_.end() || *it != &c) colliders_.insert(it, &c);
}

void Physics2D::remove(Collider2D& c) {
  std::erase(colliders_, &c);
  // A collider switched off or destroyed ends its contacts at once, so both sides hear of it.
  std::vector<Contact> ended;
  // contacts_ and contactKeys_ run in parallel, so both lose the same index. The ended contacts
  // are collected first and reported after the loop, because a callback may itself change these
  // lists.
  for (size_t i = 0; i < contacts_.size();) {
    if (contacts_[i].a.get() == &c || contacts_[i].b.get() == &c) {
      ended.push_back(contacts_[i]);
      contacts_.erase(contacts_.begin() + static_cast<long>(i));
      contactKeys_.erase(contactKeys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  for (const Contact& e : ended) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;
    eachComponent(a->object(), [&](Component& x) { x.onTriggerExit2D(*b); });
    eachComponent(b->object(), [&](Component& x) { x.onTriggerExit2D(*a); });
  }
}

std::vector<Collider2D*> Physics2D::collidersAt(Vec2 world) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_)
    if (c->overlapPoint(world)) out.push_back(c);
  return out;
}

void Physics2D::step() {
  std::vector<WorldShape> shapes;
  shapes.reserve(colliders_.size());
  // Each shape is built once per step and shares its index with colliders_, rather than being
  // rebuilt for every pair.
  for (Collider2D* c : colliders_) shapes.push_back(c->worldShape());

  std::vector<Contact> now;
  std::vector<std::pair<uint64_t, uint64_t>> nowKeys;
  for (size_t i = 0; i < colliders_.size(); ++i)
    for (size_t j = i + 1; j < colliders_.size(); ++j) {
      Collider2D *a = colliders_[i], *b = colliders_[j];
      // A pair needs at least one trigger to count as a contact; two solid colliders are passed
      // over.
      if (!a->isTrigger && !b->isTrigger) continue;
      if (&a->object() == &b->object()) continue;
      if (!shapesOverlap(shapes[i], shapes[j])) continue;
      now.push_back({a, b});
      nowKeys.emplace_back(a->id_, b->id_);  // ids ascend with i < j
    }

  // The new lists are in place before any callback runs, so a remove() made from one edits the
  // current contacts while the walk below goes on over its own copies.
  const auto previous = std::move(contacts_);
  const auto previousKeys = std::move(contactKeys_);
  contacts_ = now;
  contactKeys_ = nowKeys;

  // Walk both sorted lists together: new pairs begin, kept pairs stay, lost pairs end.
  size_t p = 0, n = 0;
  while (p < previousKeys.size() || n < nowKeys.size()) {
    // The smaller key goes first. With previous (1,2), (2,3) and now (1,2), (1,4): (1,2) is in
    // both and stays, (1,4) sorts before (2,3) and enters, then (2,3) is left over and exits.
    const bool takeNow = p == previousKeys.size() || (n < nowKeys.size() && nowKeys[n] < previousKeys[p]);
    const bool same = !takeNow && n < nowKeys.size() && nowKeys[n] == previousKeys[p];
    if (takeNow || same) {
      Collider2D* a = now[n].a.get();
      Collider2D* b = now[n].b.get();
      // An earlier callback in this same walk may have destroyed or switched off either side.
      if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) {
        if (same) {
          eachComponent(a->object(), [&](Component& c) { c.onTriggerStay2D(*b); });
          eachComponent(b->object(), [&](Component& c) { c.onTriggerStay2D(*a); });
        } else {
          eachComponent(a->object(), [&](Component& c) { c.onTriggerEnter2D(*b); });
          eachComponent(b->object(), [&](Component& c) { c.onTriggerEnter2D(*a); });
        }
      }
      ++n;
      if (same) ++p;
    } else {
      Collider2D* a = previous[p].a.get();
      Collider2D* b = previous[p].b.get();
      if (a && b) {
        eachComponent(a->object(), [&](Component& c) { c.onTriggerExit2D(*b); });
        eachComponent(b->object(), [&](Component& c) { c.onTriggerExit2D(*a); });
      }
      ++p;
    }
  }
}

}  // namespace pimble
