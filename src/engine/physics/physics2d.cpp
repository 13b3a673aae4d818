#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace pimble {
namespace {

// Sets the bounds of a polygon shape from its points.
void boundPolygon(WorldShape& s) {
  s.circle = false;
  s.center = {};
  s.radius = 0;
  s.min = s.max = {};
  if (s.points.empty()) return;
  s.min = s.max = s.points[0];
  for (Vec2 p : s.points) {
    s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
    s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
  }
}

// A shape as the overlap tests read it, wherever its points are kept.
struct ShapeView {
  bool circle;
  Vec2 center;
  float radius;
  std::span<const Vec2> points;
};

ShapeView viewOf(const WorldShape& s) { return {s.circle, s.center, s.radius, s.points}; }

bool insidePolygon(std::span<const Vec2> poly, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool segmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  const Vec2 r = p2 - p1, s = q2 - q1;
  const float d = cross(r, s);
  if (d == 0) return false;  // parallel edges: a vertex test catches real overlaps
  const float t = cross(q1 - p1, s) / d, u = cross(q1 - p1, r) / d;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  t = std::clamp(t, 0.f, 1.f);
  return (p - (a + ab * t)).length();
}

template <class Bounded>
bool boundsOverlap(const Bounded& a, const Bounded& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool circlePolygon(const ShapeView& c, const ShapeView& p) {
  if (p.points.size() < 3) return false;
  if (insidePolygon(p.points, c.center)) return true;
  for (size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++)
    if (distanceToSegment(c.center, p.points[j], p.points[i]) <= c.radius) return true;
  return false;
}

bool polygonPolygon(const ShapeView& a, const ShapeView& b) {
  if (a.points.size() < 3 || b.points.size() < 3) return false;
  if (insidePolygon(b.points, a.points[0]) || insidePolygon(a.points, b.points[0])) return true;
  for (size_t i = 0, j = a.points.size() - 1; i < a.points.size(); j = i++)
    for (size_t k = 0, l = b.points.size() - 1; k < b.points.size(); l = k++)
      if (segmentsCross(a.points[j], a.points[i], b.points[l], b.points[k])) return true;
  return false;
}

// The overlap of two shapes whose bounds are known to meet.
bool outlinesOverlap(const ShapeView& a, const ShapeView& b) {
  if (a.circle && b.circle) return (a.center - b.center).length() <= a.radius + b.radius;
  if (a.circle) return circlePolygon(a, b);
  if (b.circle) return circlePolygon(b, a);
  return polygonPolygon(a, b);
}

template <class Fn>
void eachComponent(Object& o, Fn fn) {
  // Contact calls reach every component of the object, enabled or not, so a disabled
  // behaviour can still react (and switch itself back on).
  for (size_t i = 0; i < o.components().size(); ++i) fn(*o.components()[i]);
}

}  // namespace

bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
  return boundsOverlap(a, b) && outlinesOverlap(viewOf(a), viewOf(b));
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

WorldShape Collider2D::worldShape() const {
  WorldShape s;
  computeWorldShape(s);
  return s;
}

void Collider2D::onEnable() { engine().physics().add(*this); }
void Collider2D::onDisable() { engine().physics().remove(*this); }

void BoxCollider2D::computeWorldShape(WorldShape& out) const {
  const Affine2 m = object().localToWorld();
  const Vec2 h = size * 0.5f;
  out.points.resize(4);
  out.points[0] = m.apply(offset + Vec2{-h.x, -h.y});
  out.points[1] = m.apply(offset + Vec2{h.x, -h.y});
  out.points[2] = m.apply(offset + Vec2{h.x, h.y});
  out.points[3] = m.apply(offset + Vec2{-h.x, h.y});
  boundPolygon(out);
}

void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& c) {
  describeBase(c);
  c.field("size", &BoxCollider2D::size);
}

void CircleCollider2D::computeWorldShape(WorldShape& w) const {
  const Affine2 m = object().localToWorld();
  const Vec3 s = object().lossyScale();
  w.points.clear();
  w.circle = true;
  w.center = m.apply(offset);
  w.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  w.min = w.center - Vec2{w.radius, w.radius};
  w.max = w.center + Vec2{w.radius, w.radius};
}

void CircleCollider2D::describe(ClassBuilder<CircleCollider2D>& c) {
  describeBase(c);
  c.field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::computeWorldShape(WorldShape& out) const {
  const Affine2 m = object().localToWorld();
  out.points.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) out.points[i] = m.apply(points[i] + offset);
  boundPolygon(out);
}

void PolygonCollider2D::describe(ClassBuilder<PolygonCollider2D>& c) {
  describeBase(c);
  c.field("points", &PolygonCollider2D::points);
}

void Physics2D::add(Collider2D& c) {
  if (c.id_ == 0) c.id_ = nextId_++;
  auto it = std::lower_bound(colliders_.begin(), colliders_.end(), c.id_,
                             [](Collider2D* x, uint64_t id) { return x->id_ < id; });
  if (it == colliders_.end() || *it != &c) colliders_.insert(it, &c);
}

void Physics2D::remove(Collider2D& c) {
  std::erase(colliders_, &c);
  // A collider switched off or destroyed ends its contacts at once, so both sides hear of it.
  // While a step's calls run they walk contacts_, so its entries are only marked ended then.
  std::vector<Contact> ended;
  for (size_t i = 0; i < contacts_.size();) {
    Contact& k = contacts_[i];
    if (k.ended || (k.a.get() != &c && k.b.get() != &c)) {
      ++i;
    } else if (calling_) {
      ended.push_back(k);
      k.ended = true;
      ++endedContacts_;
      ++i;
    } else {
      ended.push_back(k);
      contacts_.erase(contacts_.begin() + static_cast<long>(i));
      contactKeys_.erase(contactKeys_.begin() + static_cast<long>(i));
    }
  }
  for (const Contact& e : ended) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (a && b) exitBoth(*a, *b);
  }
}

void Physics2D::exitBoth(Collider2D& a, Collider2D& b) {
  if (a.object().hearsContacts()) eachComponent(a.object(), [&](Component& x) { x.onTriggerExit2D(b); });
  if (b.object().hearsContacts()) eachComponent(b.object(), [&](Component& x) { x.onTriggerExit2D(a); });
}

std::vector<Collider2D*> Physics2D::collidersAt(Vec2 world) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_)
    if (c->overlapPoint(world)) out.push_back(c);
  return out;
}

void Physics2D::considerPair(uint32_t i, uint32_t j, size_t& found) {
  const Box &a = boxes_[i], &b = boxes_[j];
  if (!(a.trigger | b.trigger) || !boundsOverlap(a, b)) return;
  if (candidates_.size() <= found) candidates_.resize(std::max<size_t>(64, 2 * candidates_.size()));
  candidates_[found++] = {std::min(i, j), std::max(i, j)};
}

void Physics2D::touchIfShapesOverlap(uint32_t i, uint32_t j) {
  const Outline &a = outlines_[i], &b = outlines_[j];
  if (a.owner == b.owner) return;
  const auto view = [&](const Outline& o) {
    return ShapeView{o.circle, o.center, o.radius, {o.count <= kCorners ? o.corners : points_.data() + o.first, o.count}};
  };
  if (!outlinesOverlap(view(a), view(b))) return;
  pairs_.emplace_back(i, j);
}

namespace {

constexpr uint32_t kFewColliders = 24;
constexpr int kMaxCellsPerShape = 16;      // larger shapes are tested against every other one
constexpr float kFarthestCell = 1 << 24;   // cell numbers beyond this are not exact in a float

uint32_t cellHash(int32_t x, int32_t y) {
  return static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
}

}  // namespace

void Physics2D::findTouchingPairs() {
  const auto n = static_cast<uint32_t>(colliders_.size());
  boxes_.resize(n);
  outlines_.resize(n);
  ids_.resize(n);
  hears_.resize(n);
  hearsVersion_ = engine_.structureVersion();
  points_.clear();
  double extent = 0;
  uint32_t measured = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const Collider2D& c = *colliders_[i];
    const WorldShape& s = scratch_;
    c.computeWorldShape(scratch_);
    boxes_[i] = {s.min, s.max, i, c.isTrigger ? 1u : 0u};
    ids_[i] = c.id_;
    hears_[i] = c.object().hearsContacts() ? 1 : 0;
    Outline& o = outlines_[i];
    o.center = s.center;
    o.radius = s.radius;
    o.count = static_cast<uint32_t>(s.points.size());
    o.circle = s.circle;
    o.owner = &c.object();
    if (o.count <= kCorners) {
      std::copy(s.points.begin(), s.points.end(), o.corners);
    } else {
      o.first = static_cast<uint32_t>(points_.size());
      points_.insert(points_.end(), s.points.begin(), s.points.end());
    }
    const float w = std::max(s.max.x - s.min.x, s.max.y - s.min.y);
    if (std::isfinite(w)) {
      extent += w;
      ++measured;
    }
  }
  // Pairs whose bounds meet, lower index first, in index order: a few colliders are quicker
  // to pair off directly than through the grid, and come out in order.
  size_t found = 0;
  const std::pair<uint32_t, uint32_t>* candidates = nullptr;
  if (everyPair_ || n <= kFewColliders) {
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t j = i + 1; j < n; ++j) considerPair(i, j, found);
    candidates = candidates_.data();
  } else {
    // Cells about twice as wide as a typical shape, so that most shapes cover one to four of them.
    found = pairThroughGrid(std::max(measured ? static_cast<float>(2 * extent / measured) : 1.f, 1e-3f));
    sortCandidates(found);
    candidates = sortedCandidates_.data();
  }
  // Contacts are kept in id order, and ids ascend with the index: taken in that order, one side
  // of each pair walks the outlines from front to back; the other is fetched ahead.
  constexpr size_t kAhead = 8;
  pairs_.clear();
  for (size_t c = 0; c < found; ++c) {
    if (c + kAhead < found) __builtin_prefetch(&outlines_[candidates[c + kAhead].second]);
    touchIfShapesOverlap(candidates[c].first, candidates[c].second);
  }
}

size_t Physics2D::pairThroughGrid(float cell) {
  const auto n = static_cast<uint32_t>(boxes_.size());
  const float inv = 1 / cell;
  large_.clear();
  size_t count = 0;  // entries_ is kept at its largest; only the first count are this step's
  int32_t left = INT32_MAX, right = INT32_MIN, bottom = INT32_MAX, top = INT32_MIN;  // cells in use
  for (uint32_t i = 0; i < n; ++i) {
    const Box& s = boxes_[i];
    const float x0 = std::floor(s.min.x * inv), x1 = std::floor(s.max.x * inv);
    const float y0 = std::floor(s.min.y * inv), y1 = std::floor(s.max.y * inv);
    // Not-a-number and far-out bounds fail these tests too and go with the large shapes.
    const bool inGrid = x0 >= -kFarthestCell && x1 <= kFarthestCell && y0 >= -kFarthestCell && y1 <= kFarthestCell &&
                        x0 <= x1 && y0 <= y1 && (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCellsPerShape;
    if (!inGrid) {
      large_.push_back(i);
      continue;
    }
    if (entries_.size() < count + kMaxCellsPerShape) entries_.resize(std::max<size_t>(2 * entries_.size(), 4 * n + kMaxCellsPerShape));
    const auto cx0 = static_cast<int32_t>(x0), cy0 = static_cast<int32_t>(y0);
    const auto cx1 = static_cast<int32_t>(x1), cy1 = static_cast<int32_t>(y1);
    left = std::min(left, cx0);
    right = std::max(right, cx1);
    bottom = std::min(bottom, cy0);
    top = std::max(top, cy1);
    if (cx1 - cx0 <= 1 && cy1 - cy0 <= 1) {
      // Most shapes cover one to four cells: the four are written in turn, each row after the
      // cells it keeps, and only the covered ones counted, which spares a branch on the shape.
      const auto wide = static_cast<size_t>(cx1 - cx0), tall = static_cast<size_t>(cy1 - cy0);
      GridEntry* out = &entries_[count];
      out[0] = {cx0, cy0, cx0, cy0, s};
      out[1] = {cx0 + 1, cy0, cx0, cy0, s};
      out[1 + wide] = {cx0, cy0 + 1, cx0, cy0, s};
      out[2 + wide] = {cx0 + 1, cy0 + 1, cx0, cy0, s};
      count += (1 + wide) * (1 + tall);
      continue;
    }
    for (int32_t y = cy0; y <= cy1; ++y)
      for (int32_t x = cx0; x <= cx1; ++x) entries_[count++] = {x, y, cx0, cy0, s};
  }

  // Counting sort of the entries by cell. Where the cells in use make a compact rectangle each
  // has a bucket of its own, row by row; a scene spread thin hashes them into a table about as
  // large as the entries, where a bucket may mix cells, compared below.
  uint32_t buckets = 16;
  const auto sortEntries = [&](auto bucketOf) {
    bucketStart_.assign(buckets + 1, 0);
    for (size_t k = 0; k < count; ++k) ++bucketStart_[bucketOf(entries_[k]) + 1];
    for (uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    if (bucketed_.size() < count) bucketed_.resize(count);
    for (size_t k = 0; k < count; ++k) {
      const GridEntry& e = entries_[k];
      bucketed_[bucketStart_[bucketOf(e)]++] = e;
    }
  };
  const int64_t columns = int64_t{right} - left + 1, rows = int64_t{top} - bottom + 1;
  if (count > 0 && columns * rows <= static_cast<int64_t>(2 * count + 16)) {
    buckets = static_cast<uint32_t>(columns * rows);
    sortEntries([&](const GridEntry& e) {
      return static_cast<uint32_t>((e.y - bottom) * columns + (e.x - left));
    });
  } else {
    while (buckets < count) buckets *= 2;
    sortEntries([mask = buckets - 1](const GridEntry& e) { return cellHash(e.x, e.y) & mask; });
  }
  // bucketStart_[b] now holds the end of bucket b, which is where bucket b + 1 begins.

  // Each bucket's entries carry their bounds, so its pairs are judged without leaving it, and
  // without branches, which a scene of thousands of shapes would mostly mispredict: every pair
  // is written down and only those that pass are counted.
  size_t found = 0;
  uint32_t begin = 0;
  for (uint32_t b = 0; b < buckets; ++b) {
    const uint32_t end = bucketStart_[b];
    if (end - begin > 1) {
      const size_t most = found + size_t(end - begin) * (end - begin - 1) / 2;
      if (candidates_.size() < most) candidates_.resize(std::max(most, 2 * candidates_.size()));
      for (uint32_t p = begin; p < end; ++p) {
        const GridEntry& e = bucketed_[p];
        for (uint32_t q = p + 1; q < end; ++q) {
          const GridEntry& f = bucketed_[q];
          // A pair shares several cells when its bounds do; it is taken in the one cell that
          // holds the lower left corner of where the bounds meet.
          const unsigned meet = unsigned((e.box.trigger | f.box.trigger) != 0) & unsigned(e.x == f.x) &
                                unsigned(e.y == f.y) & unsigned(std::max(e.x0, f.x0) == e.x) &
                                unsigned(std::max(e.y0, f.y0) == e.y) & unsigned(e.box.min.x <= f.box.max.x) &
                                unsigned(f.box.min.x <= e.box.max.x) & unsigned(e.box.min.y <= f.box.max.y) &
                                unsigned(f.box.min.y <= e.box.max.y);
          candidates_[found] = {std::min(e.box.shape, f.box.shape), std::max(e.box.shape, f.box.shape)};
          found += meet;
        }
      }
    }
    begin = end;
  }

  for (uint32_t big : large_)
    for (uint32_t j = 0; j < n; ++j) {
      if (j == big) continue;
      const bool otherLarge = std::binary_search(large_.begin(), large_.end(), j);
      if (otherLarge && j < big) continue;  // a pair of large shapes is taken once
      considerPair(big, j, found);
    }
  return found;
}

void Physics2D::sortCandidates(size_t found) {
  // A counting sort on the lower index, then each collider's few partners in order.
  const auto n = static_cast<uint32_t>(boxes_.size());
  pairStart_.assign(n + 1, 0);
  for (size_t c = 0; c < found; ++c) ++pairStart_[candidates_[c].first + 1];
  for (uint32_t i = 0; i < n; ++i) pairStart_[i + 1] += pairStart_[i];
  if (sortedCandidates_.size() < found) sortedCandidates_.resize(found);
  auto& sorted = sortedCandidates_;
  for (size_t c = 0; c < found; ++c) sorted[pairStart_[candidates_[c].first]++] = candidates_[c];
  // pairStart_[i] now holds the end of collider i's pairs.
  uint32_t begin = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t end = pairStart_[i];
    for (uint32_t p = begin + 1; p < end; ++p)
      for (uint32_t q = p; q > begin && sorted[q].second < sorted[q - 1].second; --q) std::swap(sorted[q], sorted[q - 1]);
    begin = end;
  }
}

void Physics2D::step() {
  findTouchingPairs();
  // This step's contacts, in id order: a kept one carries its handles over from the last step.
  std::swap(previous_, contacts_);
  std::swap(previousKeys_, contactKeys_);
  contacts_.clear();
  contactKeys_.clear();
  size_t kept = 0;
  for (auto [i, j] : pairs_) {
    const Key key{ids_[i], ids_[j]};
    while (kept < previousKeys_.size() && previousKeys_[kept] < key) ++kept;
    if (kept < previousKeys_.size() && previousKeys_[kept] == key)
      contacts_.push_back(std::move(previous_[kept]));
    else
      contacts_.push_back({colliders_[i], colliders_[j]});
    contactKeys_.push_back(key);
  }
  callContacts();
}

void Physics2D::callContacts() {
  // The calls may switch colliders off, which marks their contacts in contacts_ ended; the
  // marked ones go once every call has been made, even if a call throws.
  struct Finish {
    Physics2D& physics;
    ~Finish() {
      physics.calling_ = false;
      physics.dropEndedContacts();
    }
  } finish{*this};
  calling_ = true;
  const std::vector<Contact>& now = contacts_;
  const std::vector<Contact>& previous = previous_;
  const std::vector<Key>& nowKeys = contactKeys_;
  const std::vector<Key>& previousKeys = previousKeys_;

  // Walk both sorted lists together: new pairs begin, kept pairs stay, lost pairs end.
  size_t p = 0, n = 0;
  while (p < previousKeys.size() || n < nowKeys.size()) {
    const bool takeNow = p == previousKeys.size() || (n < nowKeys.size() && nowKeys[n] < previousKeys[p]);
    const bool same = !takeNow && n < nowKeys.size() && nowKeys[n] == previousKeys[p];
    if (takeNow || same) {
      // now[n] is pairs_[n]. What the step read of its objects holds until a call changes the
      // tree (adds a component, say); from then on each object is asked again.
      const auto [i, j] = pairs_[n];
      const auto hears = [&](uint32_t k, const Collider2D& c) {
        return hearsVersion_ == engine_.structureVersion() ? hears_[k] != 0 : c.object().hearsContacts();
      };
      if (hearsVersion_ != engine_.structureVersion() || hears_[i] || hears_[j]) {
        Collider2D* a = now[n].a.get();
        Collider2D* b = now[n].b.get();
        if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) {
          if (same) {
            if (hears(i, *a)) eachComponent(a->object(), [&](Component& c) { c.onTriggerStay2D(*b); });
            if (hears(j, *b)) eachComponent(b->object(), [&](Component& c) { c.onTriggerStay2D(*a); });
          } else {
            if (hears(i, *a)) eachComponent(a->object(), [&](Component& c) { c.onTriggerEnter2D(*b); });
            if (hears(j, *b)) eachComponent(b->object(), [&](Component& c) { c.onTriggerEnter2D(*a); });
          }
        }
      }
      ++n;
      if (same) ++p;
    } else {
      Collider2D* a = previous[p].a.get();
      Collider2D* b = previous[p].b.get();
      if (a && b) exitBoth(*a, *b);
      ++p;
    }
  }
}

void Physics2D::dropEndedContacts() {
  if (endedContacts_ == 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    if (contacts_[i].ended) continue;
    if (kept != i) {
      contacts_[kept] = std::move(contacts_[i]);
      contactKeys_[kept] = contactKeys_[i];
    }
    ++kept;
  }
  contacts_.resize(kept);
  contactKeys_.resize(kept);
  endedContacts_ = 0;
}

}  // namespace pimble
