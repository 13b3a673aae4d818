#pragma once
// A piece of clothing in flight: from where it was made it glides onto its layer in 1.5 s,
// growing to full size, then puts its item on the layer, sparkles, cheers and goes.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoundEffect;

class Quanao : public Component {
 public:
  static constexpr float kFlightSeconds = 1.5f;
  static void describe(ClassBuilder<Quanao>& c);

  Handle<Object> Target;  // the layer to dress (carries an ItemManager)
  Handle<Object> EffDone;
  Handle<SoundEffect> SoundPlay;
  int indexChange = 0;

  void start() override;

 private:
  void land();
};

}  // namespace pimble
