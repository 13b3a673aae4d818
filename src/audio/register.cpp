/*
 * Adds the audio components to the given registry under text names spelled like their classes; the
 * names are separate strings, so renaming a class leaves them unchanged.
 */
#include "audio/set_sound_bg.h"
#include "audio/show_button_setting.h"
#include "audio/sound.h"
#include "audio/sound_effect.h"
#include "audio/sound_setting.h"
#include "game/subsystems.h"
#include "engine/scene/registry.h"

namespace pimble {

void registerAudioComponents(Registry& registry) {
  registry.add<Sound>("Sound");
  registry.add<SoundSetting>("SoundSetting");
  registry.add<SetSoundBG>("SetSoundBG");
  registry.add<ShowButtonSetting>("ShowButtonSetting");
  registry.add<SoundEffect>("SoundEffect");
}

}  // namespace pimble
