#pragma once
// Rinsing the lather off the face: the water shrinks each bubble it touches. With no bubble
// left, the face gets its water drops, the cheer plays, the tool stops, slides back to where the
// scene put it and stays there unusable, and 1.1 s later the towel comes (with PutAwayWhenDone,
// in the tool's place: the tool goes then, as the towel goes after it).
#include "cleaning/rinse_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ClearBubble : public RinseStep {
 public:
  static void describe(ClassBuilder<ClearBubble>& c);

  Handle<Object> grWater;
  Handle<Object> Khanmat;
  bool PutAwayWhenDone = false;

 protected:
  void complete() override;

 private:
  void Next();
};

}  // namespace pimble
