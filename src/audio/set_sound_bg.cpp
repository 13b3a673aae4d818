/*
 * On waking, passes this scene's track index to the Sound on "BG", and does nothing when the flag,
 * object or component is absent.
 */
#include "audio/set_sound_bg.h"

#include "audio/sound.h"
#include "engine/scene/engine.h"

namespace pimble {

void SetSoundBG::describe(ClassBuilder<SetSoundBG>& c) {
  c.field("SetSound", &SetSoundBG::SetSound).field("index", &SetSoundBG::index);
}

void SetSoundBG::awake() {
  if (!SetSound) return;
  Object* bg = engine().find("BG");
  if (Sound* music = bg ? bg->getComponent<Sound>() : nullptr) music->SetMusicBG(index);
}

}  // namespace pimble
