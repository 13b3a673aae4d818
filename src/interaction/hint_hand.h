#pragma once
// The demonstrating hint hand, on a tool's hint object: while the hint shows and the child
// waits, the hand takes the tool where it rests and shows the move its step wants along the
// real path: a drag to the target, circles over what is left to rub, or a tap on the tool (a
// control: next, done, camera, tick). It fades out, and after a longer wait shows the move again
// more slowly with the target glowing. The fingertip stops at the target's edge, the hand
// trailing on the side it came from (for a tap, from below in the screen's lower half unless the
// hand has no room there), so it never covers what it shows. While the hint shows, two
// markers hold the path the finger takes (PathFrom, PathTo; PathTo's x scale is a rub's radius),
// so a scripted run can read the move from the dump.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SpriteRenderer;

enum class HintGesture : int { Drag = 0, Rub = 1, Tap = 2 };

class HintHand : public Component {
 public:
  static void describe(ClassBuilder<HintHand>& c);

  Handle<Object> Tool;       // where the move starts (the tool's resting place); none: at the target
  Handle<Object> Target;     // where it goes; none for a tap
  Handle<Object> WorkingPart;  // the part of the tool that must meet the target (a brush's head)
  // When set, the target is what is left of the marks of these names or tags (separated by
  // spaces; a trailing '*' stands for every name it begins).
  std::string MarkName;
  // Places to take the tool to in turn (a cucumber slice to each eye): each one gone is done.
  std::vector<Handle<Object>> Targets;
  HintGesture Gesture = HintGesture::Drag;
  Handle<Object> Glow;       // shown through the slower repeat
  Handle<SpriteRenderer> Hand;
  Vec2 Fingertip;            // the fingertip from the hand's reference point, pointing down
  Handle<Object> PathFrom;
  Handle<Object> PathTo;
  // Seconds from the hint appearing to the first showing: a moment for a tool just offered,
  // longer for a control the child may want to leave for later (the done control).
  float FirstWait = 0.6f;

  // While a move is being shown.
  bool showing() const { return phase_ >= 0; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  struct Path {
    Vec2 from, to;
    float radius = 0;
  };

  void begin();
  void markPath();
  void end();
  Path currentPath() const;
  // The fingertip's place, and whether it touches, `t` seconds into the move.
  Vec2 fingertipAt(float t, bool& pressed) const;
  float moveSeconds() const;
  void place(Vec2 tip, bool pressed, float alpha);
  void setGlow(bool on);
  Vec2 edgeOffset(Vec2 towards) const;
  // Whether the whole hand, coming from approach_, lies where it is drawn.
  bool handFits() const;

  float waited_ = 0;
  float phase_ = -1;  // seconds into the move being shown, -1 between showings
  int shown_ = 0;
  Path path_;
  Vec2 approach_;     // unit vector from where the hand comes to the point it shows
  float edge_ = 0;    // how far short of the target's middle the fingertip stops
  mutable WorldShape shape_;
};

}  // namespace pimble
