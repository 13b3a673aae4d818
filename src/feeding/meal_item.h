#pragma once
// What food and drink items share: the flight to the mouth, the mouth's state parameter (1 while
// eating or drinking, 0 after), and the end of the meal: the busy flag freed, the eating or
// drinking loop stopped, the finishing effect at the mouth, the cheer, and the item gone.
// Everything runs on game time, so a pause holds an item in mid-flight or mid-meal. A member
// describing itself includes the headers of the four shared fields.
#include <functional>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

class Animator;
class ControlEat;
class SoundEffect;

class MealItem : public Component {
 public:
  Handle<Object> EffDone;
  Handle<pimble::ControlEat> ControlEat;
  Handle<Animator> MouthAni;
  Handle<SoundEffect> SoundPlay;

 protected:
  template <class T>
  static void describeMeal(ClassBuilder<T>& c) {
    c.field("EffDone", &MealItem::EffDone)
        .field("ControlEat", &MealItem::ControlEat)
        .field("MouthAni", &MealItem::MouthAni)
        .field("SoundPlay", &MealItem::SoundPlay);
  }

  void flyTo(Vec3 mouth, float seconds, std::function<void()> arrived);
  void setMouth(int state);
  // The mouth at rest, the busy flag freed and the loop stopped.
  void stopConsuming();
  // The finishing effect at the mouth, the cheer, and the item removes itself.
  void leave(Vec3 mouth);
};

}  // namespace pimble
