/*
 * Supplies the building blocks of the cleaning steps: fading and removing marks, sounding the
 * cheer, sending tools home and bringing in what comes next. A step can call fadeMark on a
 * contact, removeMark once that returns true, and parkTool with a finishing sound when it
 * completes. No state is kept here; progress lives in the marks' alpha and in the scene.
 */
#include "cleaning/care_step.h"

#include "audio/sound_effect.h"
#include "interaction/drap_item.h"
#include "interaction/sound_guard.h"
#include "interaction/tween_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"

namespace pimble::care {

bool isMark(const Object& other, const std::string& name) { return other.name() == name; }

bool fadeMark(Object& mark, MarkFade fade) {
  auto* renderer = mark.getComponent<SpriteRenderer>();
  if (!renderer) return false;
  // With step 0.02 and doneAt 0.3 a mark at alpha 1 needs about 35 steps, 0.7 / 0.02. Nothing
  // clamps the result, so the last step may land below doneAt.
  renderer->color.a = renderer->color.a - fade.step;
  return fade.strictlyBelow ? renderer->color.a < fade.doneAt : renderer->color.a <= fade.doneAt;
}

void removeMark(Object& mark) { mark.engine().destroy(&mark); }

bool markRemains(Engine& engine, const std::string& name) { return engine.find(name) != nullptr; }

void playFinishingSound(SoundEffect* player) {
  if (player) player->PlayAudioFinishAction();
}

void playSceneFinishingSound(Engine& engine) {
  if (Object* screen = engine.find("BGScreen")) playFinishingSound(screen->getComponent<SoundEffect>());
}

void parkTool(DrapItem* tool) {
  if (!tool) return;
  tool->StopMove();
  tool->SetPosDefault_MoveEff(false);
}

// Null stands both for an empty handle and for an object without a DrapItem, so callers need one
// test.
DrapItem* toolOf(const Handle<Object>& tool) { return tool ? tool->getComponent<DrapItem>() : nullptr; }

void stopAndSlideBack(Object& tool, bool removeAtEnd) {
  if (auto* drap = tool.getComponent<DrapItem>()) {
    drap->StopMove();
    // The slide is no glide home, so it would never lower the drag lift: the finished tool
    // would stay drawn over the next one offered in its place.
    drap->BackupLayer();
  }
  if (auto* slide = tool.getComponent<TweenManager>()) slide->MoveBackPositionDefault(removeAtEnd);
}

void returnHiddenTool(const Handle<Object>& tool) {
  if (!tool) return;
  tool->setActive(true);
  if (DrapItem* d = toolOf(tool)) d->SetPosDefault_MoveEff(false);
}

void switchGroups(const Handle<Object>& finished, const Handle<Object>& next) {
  if (finished)
    if (auto* slide = finished->getComponent<TweenManager>()) slide->MoveToNewPosition(true);
  // Does not wait for the slide: the next group is activated in the same call that starts it.
  if (next) next->setActive(true);
}

void playCleanSound(Component& step, const std::shared_ptr<AudioClip>& clip) {
  AudioSource* player = step.object().getComponent<AudioSource>();
  // Without the idle test every contact step would start the clip over.
  if (!player || player->isPlaying()) return;
  playIfSoundOn(step.engine(), player, clip, {.loop = false, .volume = 1});
}

void spawnEffect(Engine& engine, const Handle<Object>& effect, Vec3 at) {
  if (effect) engine.instantiate(*effect, at, 0);
}

void spawnEffectAt(Engine& engine, const Handle<Object>& effect, const Handle<Object>& marker) {
  if (effect && marker) spawnEffect(engine, effect, marker->position());
}

}  // namespace pimble::care
