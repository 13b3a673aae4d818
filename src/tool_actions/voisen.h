#pragma once
// The hand shower: an ordinary draggable tool (DrapItem beside it) that runs water while it is
// held. A press, unless the game is paused, shows the jet and starts the running water, looping;
// the release, paused or not, stops both. Presses reach it only while its collider is on, so
// before its turn and during its glide home no water runs. The scene brings it in and calls
// ActiveVoisen by name once it stands where it should be taken from.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct AudioClip;

class Voisen : public Component {
 public:
  static void describe(ClassBuilder<Voisen>& c);

  std::shared_ptr<AudioClip> audio_xanuoc;
  Handle<Object> effWater;

  void ActiveVoisen();

  void onPointerDown() override;
  void onPointerUp() override;
};

}  // namespace pimble
