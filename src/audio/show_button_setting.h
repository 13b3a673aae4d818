#pragma once
// Slides the settings buttons in and out through the group's animation: state 1 shows, 2 hides,
// 0 is the resting state.
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ShowButtonSetting : public Component {
 public:
  static void describe(ClassBuilder<ShowButtonSetting>& c);

  Handle<Animator> ani;
  Handle<Object> coveredWhileShown;  // optional: hidden while the buttons are out, shown again after

  void Setting();
  void Default();

  bool isShownForTests() const { return IsShow; }

 private:
  void setState(int state);
  bool IsShow = false;
  bool hidCovered_ = false;  // only what this hid is shown again
};

}  // namespace pimble
