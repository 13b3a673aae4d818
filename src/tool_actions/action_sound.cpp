/*
 * Plays and stops a clip on the AudioSource of the action's own object. Starting and playing once
 * differ only in the loop flag.
 */
#include "tool_actions/action_sound.h"

#include "interaction/sound_guard.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace pimble {

void startActionSound(Component& action, const std::shared_ptr<AudioClip>& clip) {
  playIfSoundOn(action.engine(), action.object().getComponent<AudioSource>(), clip, {.loop = true, .volume = 1});
}

void playActionSoundOnce(Component& action, const std::shared_ptr<AudioClip>& clip) {
  playIfSoundOn(action.engine(), action.object().getComponent<AudioSource>(), clip, {.loop = false, .volume = 1});
}

void stopActionSound(Component& action) {
  // An object without a player is left alone, so an action can call this at its end
  // unconditionally.
  if (auto* player = action.object().getComponent<AudioSource>()) player->stop();
}

}  // namespace pimble
