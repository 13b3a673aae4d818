#pragma once
// The shape of the rinsing steps: in every contact step with a bubble (an object tagged TagClean,
// carrying SoapDestroy) the hint goes and the bubble is asked to shrink one notch; leaving it
// takes a shrink back that has not happened yet. Once a bubble has been touched, the first frame
// with no active bubble left completes the step. The members differ only in the hand-over.
#include <string>

#include "cleaning/care_step.h"
#include "engine/scene/component.h"

namespace pimble {

class DrapItem;
class SoundEffect;

class RinseStep : public Component {
 public:
  std::string TagClean;
  Handle<Object> HelpTarget;
  Handle<Object> effDrap;
  Handle<Object> eff;
  Handle<Object> TransformEff;
  Handle<DrapItem> Parent;
  Handle<SoundEffect> SoundPlay;

  void update() override;
  void onTriggerStay2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

  bool rinsing() const { return Check; }

 protected:
  // The finishing sound, the effect and the tool sent back by the step's own TweenManager
  // (removed at the end of the slide or not), in each member's order.
  void finishRinse(bool removeTool);
  virtual void complete() = 0;

  bool Check = false;

 private:
  bool isBubble(const Object& other) const;
};

}  // namespace pimble
