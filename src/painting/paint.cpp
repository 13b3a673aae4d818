/*
 * Ties a PaintSurface to the texture of the object's sprite and feeds it one brush stamp per
 * unpaused frame, depending on the mode. The order matters: awake saves the pixels and counts the
 * visible ones, start may then wipe them, and onDestroy puts the saved pixels back. Without a
 * sprite texture there is no surface, and the drawing calls do nothing.
 */
#include "painting/paint.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"

namespace pimble {

void Paint::describe(ClassBuilder<Paint>& c) {
  c.field("ClearAwake", &Paint::ClearAwake)
      .field("TargetTexture", &Paint::TargetTexture)
      .field("myType", &Paint::myType)
      .field("RectPaint", &Paint::RectPaint)
      .field("R", &Paint::R)
      .field("CountPixels", &Paint::CountPixels);
  c.method("ClearAll", &Paint::ClearAll);
}

void Paint::awake() {
  const auto* renderer = object().getComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite || !renderer->sprite->texture) return;
  texture = renderer->sprite->texture;
  asLoaded_ = texture->pixels();
  surface_.emplace(*texture);
  // Added to the field's own value, which the scene data leaves at 0.
  CountPixels += int(surface_->visiblePixels());
}

// Wiping waits until after awake's count, so the full picture stays the 100 percent mark and
// coverage begins at 0.
void Paint::start() {
  if (ClearAwake) ClearAll();
}

void Paint::update() {
  if (engine().paused()) return;
  if (myType == PaintType::Draw) PaintTexture(TargetBegin.get());
  if (myType == PaintType::Clear) ClearTexure(TargetBegin.get());
}

void Paint::onDestroy() {
  if (!texture) return;
  // The surface goes first, so no stamp can follow the restored pixels.
  surface_.reset();
  texture->setPixels(std::move(asLoaded_));
  texture->apply();
}

void Paint::SetTargetBegin(Object* target) { TargetBegin = target; }

void Paint::SetTargetTexture(std::shared_ptr<Texture> target) { TargetTexture = std::move(target); }

void Paint::ClearAll() {
  if (surface_) surface_->clearAll();
}

void Paint::DrawAll() {
  if (surface_ && TargetTexture) surface_->drawAll(*TargetTexture);
}

// If CountPixels is 0 and nothing is visible, this is 0 / 0, not-a-number, which meets neither of
// ClearMatla's thresholds.
float Paint::CheckPixel() { return coveragePercent(surface_ ? surface_->visiblePixels() : 0, CountPixels); }

void Paint::PaintTexture(Object* target) { stamp(BrushRule::Draw, target); }

void Paint::ClearTexure(Object* target) { stamp(BrushRule::Clear, target); }

void Paint::stamp(BrushRule rule, Object* target) {
  if (!surface_) return;
  Vec3 brush;
  if (target) {
    brush = target->position();
  } else if (const Camera* camera = mainCamera(engine())) {
    brush = camera->screenToWorld(engine().input().pointerScreen());
  } else {
    return;
  }
  // The object's position counts as the texture's middle, at 100 pixels per unit: an offset of 0.5
  // on a texture 200 wide gives column 50 + 100 = 150.
  const Vec3 offset = brush - object().position();
  surface_->stamp(rule, brushCentre(offset.x, texture->width()), brushCentre(offset.y, texture->height()), RectPaint,
                  R, TargetTexture.get());
}

}  // namespace pimble
