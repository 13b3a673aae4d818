#pragma once
// The shape of every wipe step: each contact step with a mark of the step's name fades it, and
// once a mark has been touched, the first frame that finds no active mark of that name completes
// the step. The members differ only in the fade, in what a faded mark becomes and in what the
// completion does.
#include <string>

#include "cleaning/care_step.h"
#include "platform/component.h"

namespace pimble {

class WipeStep : public Component {
 public:
  void update() override;
  void onTriggerStay2D(Collider2D& other) override;

  // True between the first touch of a mark and the completion.
  bool rubbing() const { return Check; }

 protected:
  virtual const std::string& markName() const = 0;
  virtual void contactStep(Object& mark) = 0;
  virtual void complete() = 0;
  // One member keeps testing for completion while the game is paused.
  virtual bool testsWhilePaused() const { return false; }

  bool Check = false;
};

}  // namespace pimble
