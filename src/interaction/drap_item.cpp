#include "interaction/drap_item.h"

#include "interaction/pointer_world.h"
#include "interaction/sound_guard.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/animation/tween.h"

namespace pimble {

namespace {
// Used for both the glide and the delay of FinishBack, so the collider comes back about when the
// tool is home.
constexpr float kReturnSeconds = 1;

void setActiveIfSet(const Handle<Object>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void DrapItem::describe(ClassBuilder<DrapItem>& c) {
  c.field("typeAction", &DrapItem::typeAction)
      .field("Help1", &DrapItem::Help1)
      .field("Help2", &DrapItem::Help2)
      .field("positionDefaultToUse", &DrapItem::positionDefaultToUse)
      .field("layerDrapSub", &DrapItem::layerDrapSub)
      .field("OJChild", &DrapItem::OJChild)
      .field("Shadow", &DrapItem::Shadow)
      .field("ChangeSpriteOnMouseDown", &DrapItem::ChangeSpriteOnMouseDown)
      .field("SpriteRenderChange", &DrapItem::SpriteRenderChange)
      .field("Sprite_Down", &DrapItem::Sprite_Down)
      .field("BoxSize_Down", &DrapItem::BoxSize_Down)
      .field("PlaySoundDrap", &DrapItem::PlaySoundDrap)
      .field("audio_drap", &DrapItem::audio_drap)
      .field("effDrapping", &DrapItem::effDrapping)
      .field("IsCloseEyeWhenDrap", &DrapItem::IsCloseEyeWhenDrap)
      .field("EyeAniamtor", &DrapItem::EyeAniamtor);
  c.method("StopMove", &DrapItem::StopMove)
      .method("SetPosDefault_MoveEff", &DrapItem::SetPosDefault_MoveEff)
      .method("SetPosDefault_NotMoveEff", &DrapItem::SetPosDefault_NotMoveEff)
      .method("BackupLayer", &DrapItem::BackupLayer)
      .method("BackUpSprite", &DrapItem::BackUpSprite)
      .method("RestorePosition", &DrapItem::RestorePosition)
      .method("PlayAudio", &DrapItem::PlayAudio)
      .method("FinishBack", &DrapItem::FinishBack);
}

void DrapItem::awake() {
  // BackUpSprite tests the same flag, so the resting values left unset here are not put back
  // later.
  if (!ChangeSpriteOnMouseDown) return;
  // The resting picture is the one SpriteRenderChange shows now, wherever that renderer sits
  // (on the tool or on a child), so a release always puts back a real picture.
  if (SpriteRenderChange) Sprite_Up = SpriteRenderChange->sprite;
  if (auto* box = object().getComponent<BoxCollider2D>()) BoxSize_Up = box->size;
}

// --- the pointer -----------------------------------------------------------------------------

void DrapItem::onPointerDown() {
  // The collider is off during the glide after a release, so a press then changes nothing.
  if (engine().paused() || !colliderEnabled()) return;
  setActiveIfSet(effDrapping, true);
  if (PlaySoundDrap) PlayAudio();
  if (IsCloseEyeWhenDrap) setEye(1);
  if (ChangeSpriteOnMouseDown) {
    if (SpriteRenderChange) SpriteRenderChange->sprite = Sprite_Down;
    if (auto* box = object().getComponent<BoxCollider2D>()) box->size = BoxSize_Down;
  }
}

void DrapItem::onPointerUp() {
  // No pause test: a release during the pause still puts the resting look back.
  if (!colliderEnabled()) return;
  restoreRestingLook();
}

void DrapItem::restoreRestingLook() {
  BackUpSprite();
  if (IsCloseEyeWhenDrap) setEye(0);
  setActiveIfSet(effDrapping, false);
  if (PlaySoundDrap) stopDragSound();
}

void DrapItem::update() {
  if (engine().paused()) {
    heldThroughPause_ = heldThroughPause_ || moving;
    return;
  }
  if (heldThroughPause_) {
    heldThroughPause_ = false;
    // The finger that held the tool went to the pause's buttons: the tool lets go and goes
    // home, usable again, instead of hanging where the pause found it.
    if (moving) letGo();
  }
  const Input& input = engine().input();
  if (!input.pointerWentDown() && !moving) return;  // the finger matters only while it drags
  const Vec2 pointer = pointerWorld(engine());
  if (input.pointerWentDown()) {
    const auto* collider = object().getComponent<Collider2D>();
    if (collider && collider->overlapPoint(pointer)) startDrag();
  }
  if (moving) {
    // The tool's reference point sits right under the finger; there is no grab offset.
    object().setPosition({pointer.x, pointer.y, object().position().z});
  }
  if (input.pointerWentUp() && moving) {
    moving = false;
    RestorePosition();
  }
}

void DrapItem::letGo() {
  restoreRestingLook();
  moving = false;
  RestorePosition();
}

void DrapItem::startDrag() {
  setActiveIfSet(Help1, false);
  setHelp2Active(true);
  // The hints switch for every type, but only Drap goes on to move and rise.
  if (typeAction != TypeAction::Drap) return;
  setActiveIfSet(Shadow, false);
  moving = true;
  raiseLayer();
}

void DrapItem::PlayAudio() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_drap, {.loop = true, .volume = 1});
}

// --- the return after a release ----------------------------------------------------------------

void DrapItem::RestorePosition() {
  if (IsCloseEyeWhenDrap) setEye(0);
  setHelp2Active(false);
  RestorePostionToUse();
  setColliderEnabled(false);  // not to be taken again during the glide
}

void DrapItem::RestorePostionToUse() {
  returnGlide_ = engine().tweens().moveLocal(object(), positionDefaultToUse, kReturnSeconds, Ease::OutQuad, {}, this);
  returnPending_ = true;
  invoke("FinishBack", kReturnSeconds);
}

void DrapItem::dropPendingReturn() {
  if (!returnPending_) return;
  returnPending_ = false;
  cancelInvoke();  // FinishBack is the only call a tool schedules
  engine().tweens().cancel(returnGlide_);
}

void DrapItem::FinishBack() {
  returnPending_ = false;
  setColliderEnabled(true);
  if (moving) return;
  setActiveIfSet(Shadow, true);
  BackupHelp();
  BackupLayer();
}

void DrapItem::BackupHelp() {
  // For other types the first hint stays hidden once startDrag has put it away.
  if (typeAction == TypeAction::Drap) setActiveIfSet(Help1, true);
}

// --- what steps call -------------------------------------------------------------------------

void DrapItem::StopMove() {
  // A step that stops the tool decides where it goes next: a return still pending from an
  // earlier release (the tool finished its step on its way home) would otherwise hand the
  // finished tool back, usable and pointed at, beside the next one.
  dropPendingReturn();
  if (PlaySoundDrap) stopDragSound();
  if (IsCloseEyeWhenDrap) setEye(0);
  setActiveIfSet(effDrapping, false);
  setColliderEnabled(false);
  moving = false;  // so the coming release starts no return
  setHelp2Active(false);
}

void DrapItem::SetPosDefault_MoveEff(bool activeCollider) {
  // Kept for RestorePosDefaultDone, which runs when the glide ends; a second call before then
  // replaces the value.
  b = activeCollider;
  if (PlaySoundDrap) stopDragSound();
  BackUpSprite();
  engine().tweens().moveLocal(object(), positionDefaultToUse, kReturnSeconds, Ease::OutQuad,
                              [this] { RestorePosDefaultDone(); }, this);
}

void DrapItem::RestorePosDefaultDone() {
  BackupLayer();
  // False leaves the collider as it is; it does not switch it off.
  if (b) setColliderEnabled(true);
  setActiveIfSet(Shadow, true);
}

void DrapItem::SetPosDefault_NotMoveEff() {
  if (PlaySoundDrap) stopDragSound();
  BackUpSprite();
  object().setLocalPosition(positionDefaultToUse);
  // Nothing in this path switches the collider on again, so the tool cannot be taken until another
  // call does, such as ActiveToPlay::Active.
  setColliderEnabled(false);
  setActiveIfSet(Shadow, true);
  BackupLayer();
}

void DrapItem::BackUpSprite() {
  if (!ChangeSpriteOnMouseDown) return;
  if (SpriteRenderChange) SpriteRenderChange->sprite = Sprite_Up;
  if (auto* box = object().getComponent<BoxCollider2D>()) box->size = BoxSize_Up;
}

// --- drawing order -------------------------------------------------------------------------------

void DrapItem::raiseLayer() {
  // Prevents a double lift: with an order of 3 and layerDrapSub 10 the drag draws at 13 and one
  // return gives 3, whereas two lifts would leave 13 after that return.
  if (layerRaised_) return;
  layerRaised_ = true;
  shiftLayer(layerDrapSub);
}

void DrapItem::BackupLayer() {
  // Undoes the lift of the drag start once; a second send-home (or one with no drag before it)
  // leaves the orders where the scene data put them instead of pushing them below.
  if (!layerRaised_) return;
  layerRaised_ = false;
  shiftLayer(-layerDrapSub);
}

// Moves the tool and its parts by the same amount, which keeps their order among themselves.
void DrapItem::shiftLayer(int by) {
  if (auto* own = object().getComponent<SpriteRenderer>()) own->sortingOrder += by;
  for (const Handle<Object>& part : OJChild)
    if (part)
      if (auto* r = part->getComponent<SpriteRenderer>()) r->sortingOrder += by;
}

// --- small parts -----------------------------------------------------------------------------------

void DrapItem::setEye(int state) {
  if (EyeAniamtor) EyeAniamtor->setInteger("state", state);
}

void DrapItem::stopDragSound() {
  // Stops whatever this object's player is playing, not just audio_drap.
  if (auto* player = object().getComponent<AudioSource>()) player->stop();
}

void DrapItem::setColliderEnabled(bool on) {
  if (auto* collider = object().getComponent<Collider2D>()) collider->setEnabled(on);
}

bool DrapItem::colliderEnabled() const {
  const auto* collider = object().getComponent<Collider2D>();
  // A tool without a collider counts as disabled, so it ignores presses and releases.
  return collider && collider->enabled();
}

void DrapItem::setHelp2Active(bool on) {
  for (const Handle<Object>& hint : Help2) setActiveIfSet(hint, on);
}

}  // namespace pimble
