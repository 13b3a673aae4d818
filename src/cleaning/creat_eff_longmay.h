#pragma once
// Brushing the brows: stray hairs named "Longmayroi" vanish the moment the brush enters them,
// and while it touches the brows (tagged "longmay") it sprinkles particles at most once a
// second. The first unpaused frame with no stray hair left finishes the step: the cheer, the
// tool home unusable, the finishing effect, the next tool usable, and this part of the tool gone
// so it finishes once. Letting go of it with no hair left finishes it too, without the cheer.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;

class CreatEffLongmay : public Component {
 public:
  static void describe(ClassBuilder<CreatEffLongmay>& c);
  static constexpr const char* kStrayHair = "Longmayroi";
  static constexpr const char* kBrowTag = "longmay";

  Handle<Object> effParticles;
  Handle<ActiveToPlay> NextItem;
  Handle<Object> eff;
  Handle<Object> Parent;

  void update() override;
  void onPointerUp() override;
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerStay2D(Collider2D& other) override;

 private:
  void finish(bool cheer);
  void ActiveCreat();

  bool Creat = false;  // resting after the particles
};

}  // namespace pimble
