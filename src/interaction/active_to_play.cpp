#include "interaction/active_to_play.h"

#include <algorithm>
#include <climits>
#include <string>

#include "interaction/drap_item.h"
#include "interaction/sound_guard.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite.h"

namespace pimble {

void ActiveToPlay::describe(ClassBuilder<ActiveToPlay>& c) {
  c.field("Help", &ActiveToPlay::Help)
      .field("ActiveAnimator", &ActiveToPlay::ActiveAnimator)
      .field("StateAction", &ActiveToPlay::StateAction)
      .field("IsPlayAudioAwake", &ActiveToPlay::IsPlayAudioAwake)
      .field("audioAwake", &ActiveToPlay::audioAwake)
      .field("audio_active", &ActiveToPlay::audio_active);
  c.method("Active", &ActiveToPlay::Active).method("PlayAudioAwake", &ActiveToPlay::PlayAudioAwake);
}

void ActiveToPlay::start() {
  if (IsPlayAudioAwake) PlayAudioAwake();
}

void ActiveToPlay::PlayAudioAwake() {
  // Has no pause test of its own, unlike Active.
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audioAwake, {});
}

void ActiveToPlay::Active() {
  if (engine().paused()) {
    // A step that ends during the pause (a release over the quit dialog) hands over once the
    // game goes on: deferred calls wait out the pause.
    invoke("Active", 0);
    return;
  }
  if (Help) Help->setActive(true);
  if (auto* collider = object().getComponent<Collider2D>()) collider->setEnabled(true);
  bringForward();
  if (ActiveAnimator) {
    if (auto* animator = object().getComponent<Animator>()) {
      animator->setEnabled(true);
      animator->setInteger("state", StateAction);
    }
  }
  // Showing the hint runs its object's own calls, which may pause the game.
  if (!engine().paused()) playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_active, {});
}

namespace {

// What draws a tool: its own sprite and the further parts its DrapItem lifts with it.
template <class Fn>
void forEachDrawnPart(Object& tool, Fn&& fn) {
  if (auto* own = tool.getComponent<SpriteRenderer>()) fn(*own);
  if (auto* drap = tool.getComponent<DrapItem>())
    for (const Handle<Object>& part : drap->OJChild)
      if (part)
        if (auto* r = part->getComponent<SpriteRenderer>()) fn(*r);
}

}  // namespace

void ActiveToPlay::bringForward() {
  // Tools often rest on the same spot, one after another: the one whose turn it is is drawn in
  // front of the others of its sorting layer resting on it (their colliders' bounds meet), so a
  // tool parked there never covers it.
  int lowest = INT32_MAX;
  std::string layer;
  forEachDrawnPart(object(), [&](SpriteRenderer& r) {
    if (r.sortingOrder < lowest) {
      lowest = r.sortingOrder;
      layer = r.sortingLayerName;
    }
  });
  if (lowest == INT32_MAX) return;
  const auto* mine = object().getComponent<Collider2D>();
  if (!mine) return;
  const WorldShape here = mine->worldShape();
  int front = INT32_MIN;
  for (ActiveToPlay* other : engine().findAll<ActiveToPlay>()) {
    if (&other->object() == &object()) continue;
    const auto* theirs = other->object().getComponent<Collider2D>();
    if (!theirs) continue;
    const WorldShape there = theirs->worldShape();
    if (there.min.x > here.max.x || there.max.x < here.min.x || there.min.y > here.max.y || there.max.y < here.min.y)
      continue;  // resting elsewhere
    forEachDrawnPart(other->object(), [&](SpriteRenderer& r) {
      if (r.sortingLayerName == layer) front = std::max(front, r.sortingOrder);
    });
  }
  if (front < lowest) return;
  const int by = front + 1 - lowest;
  forEachDrawnPart(object(), [&](SpriteRenderer& r) { r.sortingOrder += by; });
}

}  // namespace pimble
