#pragma once
// The face-wash bottle, sent rather than dragged: MoveToTarget (a press on the bottle) switches
// it off for good, hides its hint and shadow and sends it to the face in 1.5 s, where the
// face-wash action takes its place. When the washing is over the action brings it back and calls
// MoveBack: it slides away and the hand shower comes 1.4 s later.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Suaruamat : public Component {
 public:
  static void describe(ClassBuilder<Suaruamat>& c);
  static constexpr float kMoveSeconds = 1.5f;
  static constexpr float kShowerAfter = 1.4f;

  Handle<Object> Target;
  Handle<Object> myHelp;
  Handle<Object> Shadow;
  Handle<Object> Voisen;

  void MoveToTarget();
  void MoveBack();

 private:
  void MoveDone();
  void ShowVoisen();
};

}  // namespace pimble
