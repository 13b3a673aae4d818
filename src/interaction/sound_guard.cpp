/*
 * Gates each start on the stored switch, read anew for every call.
 */
#include "interaction/sound_guard.h"

#include "engine/audio/audio.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble {

bool soundIsOn(Engine& engine) { return engine.prefs().getInt("IsSound") == 0; }

bool playIfSoundOn(Engine& engine, AudioSource* player, const std::shared_ptr<AudioClip>& clip, ClipStart how) {
  // A refused start leaves the player's clip, volume and loop as they were.
  if (!player || !clip || !soundIsOn(engine)) return false;
  player->clip = clip;
  // Volume 0 is applied too.
  if (how.volume >= 0) player->volume = how.volume;
  player->loop = how.loop;
  player->play();
  return true;
}

}  // namespace pimble
