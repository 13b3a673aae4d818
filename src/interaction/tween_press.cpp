#include "interaction/tween_press.h"

#include "interaction/active_to_play.h"
#include "interaction/sound_guard.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace pimble {

void TweenPress::describe(ClassBuilder<TweenPress>& c) {
  describeSpring(c);
  c.field("PlaySoundClick", &TweenPress::PlaySoundClick)
      .field("audioclick", &TweenPress::audioclick)
      .field("myHelp", &TweenPress::myHelp);
  c.method("Press", &TweenPress::Press).method("PlayAudioClick", &TweenPress::PlayAudioClick);
}

bool TweenPress::isTapTool() const {
  return myHelp || object().getComponent<ActiveToPlay>() != nullptr;
}

void TweenPress::onPointerUp() {
  // A child drags a tool it should tap, onto the baby or anywhere: the press that began on the
  // tool counts wherever the finger lifts.
  if (isTapTool()) tapped();
}

void TweenPress::onPointerClick() {
  if (!isTapTool()) tapped();
}

void TweenPress::tapped() {
  // An open privacy popup takes every click for itself.
  if (!engine().find("Privacy")) Press();
}

void TweenPress::Press() {
  if (engine().paused() || IsPress) return;
  if (PlaySoundClick) {
    // The button's own clip wins over the common click; with neither, the press goes on silently.
    if (audioclick) {
      PlayAudioClick();
    } else if (Object* music = engine().find("BG")) {
      engine().sendMessage(*music, "PlayAudioClick");  // the common click of the music object
    }
  }
  // Raised here because shrink leaves the flag alone; CallBack lowers it again.
  IsPress = true;
  if (myHelp) myHelp->setActive(false);
  shrink();
}

void TweenPress::PlayAudioClick() {
  auto* player = object().getComponent<AudioSource>();
  if (!player) player = &object().addComponent<AudioSource>();
  playIfSoundOn(engine(), player, audioclick, {.loop = false, .volume = 1});
}

}  // namespace pimble
