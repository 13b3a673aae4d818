#pragma once
// The shape of every wipe step: each contact step with a mark of the step's name fades it, and
// once a mark has been touched, the first frame that finds no active mark of that name completes
// the step. The members differ only in the fade, in what a faded mark becomes and in what the
// completion does; the cream steps also recognise their marks in their own way (numbered names,
// a tag) and wait for their own condition (every blob shown, no blob left).
#include <string>

#include "cleaning/care_step.h"
#include "engine/scene/component.h"

namespace pimble {

class WipeStep : public Component {
 public:
  void update() override;
  void onTriggerStay2D(Collider2D& other) override;

  // True between the first touch of a mark and the completion.
  bool rubbing() const { return Check; }

 protected:
  virtual const std::string& markName() const = 0;
  // A mark of this step: by default an object bearing markName() exactly.
  virtual bool isStepMark(const Object& other) const;
  // Whether the step is still open; by default while an active mark of markName() exists.
  virtual bool marksLeft() const;
  virtual void contactStep(Object& mark) = 0;
  virtual void complete() = 0;
  // One member keeps testing for completion while the game is paused.
  virtual bool testsWhilePaused() const { return false; }

  bool Check = false;
};

}  // namespace pimble
