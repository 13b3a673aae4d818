/*
 * Flips the stored sound setting on a press and keeps one icon matched to it. start and update
 * read the setting through progress::soundOn and pass the matching icon to show, while Setting
 * changes icon, stored value and background music in one call. No copy of the state is held here.
 */
#include "audio/sound_setting.h"

#include "audio/sound.h"
#include "flow/stored_progress.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace pimble {

void SoundSetting::describe(ClassBuilder<SoundSetting>& c) {
  c.field("sprite_music", &SoundSetting::sprite_music).field("sprite_nomusic", &SoundSetting::sprite_nomusic);
  c.method("Setting", &SoundSetting::Setting);
}

void SoundSetting::start() {
  render = object().getComponent<SpriteRenderer>();
  show(progress::soundOn(engine()) ? sprite_music : sprite_nomusic);
}

// The parents' corner switches the same "IsSound": the icon follows whoever switched it.
void SoundSetting::update() {
  const std::shared_ptr<Sprite>& icon = progress::soundOn(engine()) ? sprite_music : sprite_nomusic;
  if (render && render->sprite != icon) show(icon);
}

void SoundSetting::show(const std::shared_ptr<Sprite>& icon) {
  if (render) render->sprite = icon;
}

void SoundSetting::Setting() {
  Object* bg = engine().find("BG");
  Sound* music = bg ? bg->getComponent<Sound>() : nullptr;
  if (!progress::soundOn(engine())) {
    show(sprite_music);
    // The stored number runs against its name: 0 is written to turn sound on and 1 to turn it off.
    engine().prefs().setInt(progress::kIsSound, 0);
    if (music) music->PlayAudioBG();
    return;
  }
  if (music) music->PlayAudioClick();  // still heard: sound is on until the write below
  show(sprite_nomusic);
  engine().prefs().setInt(progress::kIsSound, 1);
  if (music) music->TurnoffSoundBG();
}

}  // namespace pimble
