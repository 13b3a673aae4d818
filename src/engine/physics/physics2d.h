#pragma once
// 2D colliders and the trigger contacts between them. Contacts are found once per physics step
// (0.02 s of game time); a pair touches when their shapes overlap and at least one is a trigger.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/registry.h"

namespace pimble {

class Engine;

// World-space shape of a collider: a convex or concave polygon, or a circle.
struct WorldShape {
  bool circle = false;
  Vec2 center;
  float radius = 0;
  std::vector<Vec2> points;  // polygon, counter-clockwise or not
  Vec2 min, max;             // bounds
};

bool shapesOverlap(const WorldShape& a, const WorldShape& b);
bool shapeContains(const WorldShape& s, Vec2 p);

// The most colliders one scene's data may hold. The contact search pairs off the colliders that
// share a grid cell, so colliders piled on one spot cost memory with the square of their number:
// this many, all on one spot, still stay under 70 MB.
inline constexpr size_t kMaxSceneColliders = 4096;

class Collider2D : public Component {
 public:
  static constexpr const char* kClassName = "Collider2D";
  bool isTrigger = false;
  Vec2 offset;

  // A disabled (or inactive) collider contains no point.
  bool overlapPoint(Vec2 world) const;
  WorldShape worldShape() const;
  // Writes the world shape into `out`, reusing its storage.
  virtual void computeWorldShape(WorldShape& out) const = 0;
  uint64_t id() const { return id_; }

  void onEnable() override;
  void onDisable() override;

 protected:
  template <class T>
  static void describeBase(ClassBuilder<T>& c) {
    c.field("isTrigger", &T::isTrigger).field("offset", &T::offset);
    c.limitPerScene("colliders", kMaxSceneColliders, "the contact search would need too much memory");
  }

 private:
  friend class Physics2D;
  uint64_t id_ = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  static constexpr const char* kClassName = "BoxCollider2D";
  static void describe(ClassBuilder<BoxCollider2D>& c);
  Vec2 size{1, 1};
  void computeWorldShape(WorldShape& out) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  static constexpr const char* kClassName = "CircleCollider2D";
  static void describe(ClassBuilder<CircleCollider2D>& c);
  float radius = 0.5f;
  void computeWorldShape(WorldShape& out) const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  static constexpr const char* kClassName = "PolygonCollider2D";
  static void describe(ClassBuilder<PolygonCollider2D>& c);
  std::vector<Vec2> points;  // local, before the offset
  void computeWorldShape(WorldShape& out) const override;
};

class Physics2D : public EngineSystem {
 public:
  explicit Physics2D(Engine& engine) : engine_(engine) {}
  // One physics step: begin, stay and end calls for every touching pair.
  void step();
  void fixedStep() override { step(); }
  // Enabled colliders of active objects whose shape holds the world point.
  std::vector<Collider2D*> collidersAt(Vec2 world) const;
  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  size_t contactCount() const { return contacts_.size() - endedContacts_; }
  // Pairs are found through a uniform grid of cells about one shape across; testing every pair
  // instead gives the same contacts and calls, slower (kept as the reference the grid is
  // checked against).
  void setTestEveryPair(bool everyPair) { everyPair_ = everyPair; }

 private:
  friend class Collider2D;
  void add(Collider2D& c);
  void remove(Collider2D& c);

  struct Contact {
    Handle<Collider2D> a, b;
    bool ended = false;  // ended by a collider going off during the step's calls
  };
  using Key = std::pair<uint64_t, uint64_t>;
  // A shape's bounds as the grid sees them, with what is needed to pass over a pair cheaply.
  struct Box {
    Vec2 min, max;
    uint32_t shape;    // index into colliders_
    uint32_t trigger;  // 1 for a trigger
  };
  void findTouchingPairs();
  size_t pairThroughGrid(float cell);  // returns how many candidates it found
  void considerPair(uint32_t i, uint32_t j, size_t& found);
  void sortCandidates(size_t found);
  void touchIfShapesOverlap(uint32_t i, uint32_t j);
  void callContacts();
  // The end calls of a contact, to the objects that hear them.
  void exitBoth(Collider2D& a, Collider2D& b);
  void dropEndedContacts();

  Engine& engine_;
  uint64_t nextId_ = 1;
  bool everyPair_ = false;
  bool calling_ = false;  // contact calls are running: a collider going off marks its contacts ended
  size_t endedContacts_ = 0;
  std::vector<Collider2D*> colliders_;  // enabled colliders of active objects, by id
  std::vector<Key> contactKeys_;
  std::vector<Contact> contacts_;
  // A step's working storage, kept so that steps do not allocate. Everything a pair is judged
  // by sits in dense arrays by index, so the grid pass never visits the colliders themselves.
  // What the overlap test reads of a shape, one cache line each: a polygon of up to four points
  // keeps them here, a larger one in points_.
  static constexpr uint32_t kCorners = 4;
  struct alignas(64) Outline {
    Vec2 corners[kCorners];
    Vec2 center;
    float radius;
    uint32_t count;  // of points
    uint32_t first;  // where the points begin in points_, for more than kCorners
    bool circle;
    const Object* owner;
  };
  WorldShape scratch_;  // each collider's shape in turn
  std::vector<Box> boxes_;  // by index into colliders_
  std::vector<Outline> outlines_;
  std::vector<Vec2> points_;
  std::vector<uint64_t> ids_;
  // Whether anything on each collider's object hears contacts, read with its shape, and the
  // tree's version it was read at: while the tree stays as it was, a pair neither of whose
  // objects hears contacts is passed by without visiting either.
  std::vector<uint8_t> hears_;
  uint64_t hearsVersion_ = 0;
  struct GridEntry {
    int32_t x, y;    // a cell the shape's bounds cover
    int32_t x0, y0;  // the lowest cell they cover
    Box box;
  };
  std::vector<GridEntry> entries_, bucketed_;
  // Pairs whose bounds meet, lower index first, as found and in order.
  std::vector<std::pair<uint32_t, uint32_t>> candidates_, sortedCandidates_;
  std::vector<uint32_t> bucketStart_;
  std::vector<uint32_t> large_;  // shapes too large (or too far out) for the grid
  std::vector<std::pair<uint32_t, uint32_t>> pairs_;  // touching index pairs, in order
  std::vector<uint32_t> pairStart_;
  std::vector<Contact> previous_;
  std::vector<Key> previousKeys_;
};

}  // namespace pimble
