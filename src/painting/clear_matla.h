#pragma once
// On a mask tool: while the child holds it, a paint surface follows a point of the tool, painting
// the mask on (Draw) or wiping it away (Clear). At 99 % on, or 2 % left, the step ends and the
// rest of the mask comes on or goes at once: the tool goes home unusable, an effect and a cheer mark it, and the next tool, or after a wipe the next
// group of the scene, comes in. Coverage is tested only while the tool is held, so letting go
// just short of the mark leaves the step for the next press.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class Paint;
class Texture;
struct AudioClip;

class ClearMatla : public Component {
 public:
  enum class PaintType : int { Draw = 0, Clear = 1 };

  static void describe(ClassBuilder<ClearMatla>& c);

  Handle<Paint> MyPaint;
  Handle<Object> PositionBegin;
  Handle<ActiveToPlay> Next;
  Handle<Object> ParticlesFinish;
  int RectPaint = 0;
  int R = 0;
  PaintType myType = PaintType::Draw;
  std::shared_ptr<Texture> TargetTexture;
  bool FinishGr = false;
  Handle<Object> effWater;
  Handle<Object> Gr_water;
  Handle<Object> CurrentGR;
  Handle<Object> NextGr;
  Handle<Object> VetBanFace;

  std::shared_ptr<AudioClip> audioeff;
  bool IsLoopSound = false;

  // True from a press until the release or the end of the step.
  bool working() const { return check; }

  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

 private:
  void finishDraw();
  void finishClear();
  void CheckFinishMyGr();

  bool check = false;
};

}  // namespace pimble
