#pragma once
// A care tool the child drags: it follows the finger while held, is lifted in drawing order,
// swaps its hints and its picture, plays a looping drag sound, can close the character's eyes,
// and glides home when let go. Steps end a drag with StopMove and send the tool home with
// SetPosDefault_MoveEff. The tool is usable exactly while its own 2D collider is enabled.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

class Animator;
class AudioSource;
class Collider2D;
class SpriteRenderer;
struct AudioClip;
struct Sprite;

enum class TypeAction : int { Drap = 0 };

class DrapItem : public Component {
 public:
  static void describe(ClassBuilder<DrapItem>& c);

  TypeAction typeAction = TypeAction::Drap;
  Handle<Object> Help1;
  std::vector<Handle<Object>> Help2;
  Vec3 positionDefaultToUse;
  int layerDrapSub = 0;
  std::vector<Handle<Object>> OJChild;
  Handle<Object> Shadow;
  bool ChangeSpriteOnMouseDown = false;
  Handle<SpriteRenderer> SpriteRenderChange;
  std::shared_ptr<Sprite> Sprite_Down;
  Vec2 BoxSize_Down;
  bool PlaySoundDrap = false;
  std::shared_ptr<AudioClip> audio_drap;
  Handle<Object> effDrapping;
  bool IsCloseEyeWhenDrap = false;
  Handle<Animator> EyeAniamtor;

  void StopMove();
  void SetPosDefault_MoveEff(bool activeCollider);
  void SetPosDefault_NotMoveEff();
  void BackupLayer();
  void BackUpSprite();
  void RestorePosition();
  void PlayAudio();

  bool isMoving() const { return moving; }
  bool isLayerRaised() const { return layerRaised_; }

  void awake() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

 private:
  void RestorePostionToUse();
  void FinishBack();
  void BackupHelp();
  void RestorePosDefaultDone();

  void startDrag();
  void letGo();
  void restoreRestingLook();
  void dropPendingReturn();
  void raiseLayer();
  void shiftLayer(int by);
  void setEye(int state);
  void stopDragSound();
  void setColliderEnabled(bool on);
  bool colliderEnabled() const;
  void setHelp2Active(bool on);

  std::shared_ptr<Sprite> Sprite_Up;
  Vec2 BoxSize_Up;
  bool moving = false;
  bool b = false;
  // Whether the drag lift is on, so each lift is undone exactly once and nothing else is undone.
  bool layerRaised_ = false;
  // Whether the finger held the tool when the game paused: it lets go when the pause ends.
  bool heldThroughPause_ = false;
  // The return after a release until its FinishBack: a stop cancels it.
  bool returnPending_ = false;
  uint64_t returnGlide_ = 0;
};

}  // namespace pimble
