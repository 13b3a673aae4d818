#pragma once
// The powder puff: it must rest on its target area for 5 s of contact in all, however often it
// is lifted. The powder cloud shows only while it touches the area; at 5 s the cloud goes, the
// puff is parked and the scene is finished.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class FinishScreen;

class DrapPhan : public Component {
 public:
  static void describe(ClassBuilder<DrapPhan>& c);
  static constexpr float kSecondsToFinish = 5;

  Handle<Collider2D> Target;
  Handle<FinishScreen> ControlFinish;
  Handle<Object> effPhan;

  float contactSeconds() const { return timeTmp; }

  void onTriggerStay2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

 private:
  void setCloud(bool on);

  float timeTmp = 0;  // never reset: separate touches add up
};

}  // namespace pimble
