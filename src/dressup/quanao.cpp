/*
 * Flies a garment to its layer with a scale tween and a move tween started together; the move's
 * completion callback puts the item on through ItemManager::ChangeItem and then destroys the
 * piece.
 */
#include "dressup/quanao.h"

#include "audio/sound_effect.h"
#include "dressup/item_manager.h"
#include "engine/scene/engine.h"
#include "engine/animation/tween.h"

namespace pimble {

void Quanao::describe(ClassBuilder<Quanao>& c) {
  c.field("Target", &Quanao::Target)
      .field("EffDone", &Quanao::EffDone)
      .field("SoundPlay", &Quanao::SoundPlay)
      .field("indexChange", &Quanao::indexChange);
}

void Quanao::start() {
  // A piece with no layer to land on has nowhere to go: it leaves at once.
  if (!Target) {
    engine().destroy(&object());
    return;
  }
  TweenEngine& tweens = engine().tweens();
  tweens.scale(object(), {1, 1, 1}, kFlightSeconds, Ease::OutQuad, {}, this);
  tweens.move(object(), Target->position(), kFlightSeconds, Ease::OutQuad, [this] { land(); }, this);
}

void Quanao::land() {
  // Tested again because the layer can disappear during the flight; the sound and the piece's own
  // removal follow either way.
  if (Target) {
    if (auto* layer = Target->getComponent<ItemManager>()) layer->ChangeItem(indexChange);
    if (EffDone) engine().instantiate(*EffDone, Target->position(), 0);
  }
  if (SoundPlay) SoundPlay->PlayAudioFinishAction();
  engine().destroy(&object());
}

}  // namespace pimble
