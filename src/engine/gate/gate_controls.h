#pragma once
// The controls of the grown-up gate's picture (data/pieces/parental_gate.json). The gate itself
// (parental_gate.h) keeps the task and the time; these pass the person's taps on and show the
// task: its words, the keys in their places, and how much of the row is tapped.
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

// One key of the keypad: a tap (press and release on it) enters its digit.
class GateKey : public Component {
 public:
  static constexpr const char* kClassName = "GateKey";
  static void describe(ClassBuilder<GateKey>& c) { c.field("digit", &GateKey::digit); }

  int digit = 0;

  void onPointerClick() override;
};

// Shows the gate's task: `instruction` (a TextLabel with the "{1}".."{5}" places) says the
// numbers, key d of `keys` stands on the place the task gives it among `places`, and the first
// n of `marks` light while n numbers of the row are tapped.
class GateKeypad : public Component {
 public:
  static constexpr const char* kClassName = "GateKeypad";
  static void describe(ClassBuilder<GateKeypad>& c);

  Handle<Object> instruction;
  std::vector<Handle<Object>> keys;    // ten, key d enters digit d
  std::vector<Handle<Object>> places;  // ten position markers
  std::vector<Handle<Object>> marks;   // one for each number of the row

  void start() override { update(); }
  void update() override;

 private:
  int shownTask_ = -1;
};

// Closes the gate with nothing opened.
class GateCloseButton : public Component {
 public:
  static constexpr const char* kClassName = "GateCloseButton";
  static void describe(ClassBuilder<GateCloseButton>&) {}

  void onPointerClick() override;
};

}  // namespace pimble
