#pragma once
// The controls of the grown-up gate's picture (data/pieces/parental_gate.json). The gate itself
// (parental_gate.h) keeps the time; these pass the person's presses on and show how full the
// hold is.
#include <vector>

#include "engine/scene/component.h"
#include "engine/core/handle.h"
#include "engine/scene/registry.h"

namespace pimble {

// Pressing the button starts the hold and letting go ends it; the ring's segments light one by
// one, in order, as the hold fills.
class GateHoldButton : public Component {
 public:
  static constexpr const char* kClassName = "GateHoldButton";
  static void describe(ClassBuilder<GateHoldButton>& c) { c.field("ring", &GateHoldButton::ring); }

  std::vector<Handle<Object>> ring;

  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;
};

// Closes the gate with nothing opened.
class GateCloseButton : public Component {
 public:
  static constexpr const char* kClassName = "GateCloseButton";
  static void describe(ClassBuilder<GateCloseButton>&) {}

  void onPointerClick() override;
};

}  // namespace pimble
