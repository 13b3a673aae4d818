/*
 * Ties the water jet and its sound to press and release on this object, while ActiveVoisen just
 * passes the object to offerWhereItStands.
 */
#include "tool_actions/voisen.h"

#include "interaction/get_local_pos_to_use_drap.h"
#include "interaction/sound_guard.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace pimble {

void Voisen::describe(ClassBuilder<Voisen>& c) {
  c.field("audio_xanuoc", &Voisen::audio_xanuoc).field("effWater", &Voisen::effWater);
  c.method("ActiveVoisen", &Voisen::ActiveVoisen);
}

void Voisen::ActiveVoisen() { offerWhereItStands(object()); }

void Voisen::onPointerDown() {
  if (engine().paused()) return;
  if (effWater) effWater->setActive(true);
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_xanuoc, {.loop = true, .volume = 1});
}

void Voisen::onPointerUp() {
  // Unlike the press, this has no pause test: the sound loops, so a release missed during a pause
  // would leave it running.
  if (effWater) effWater->setActive(false);
  if (auto* player = object().getComponent<AudioSource>()) player->stop();
}

}  // namespace pimble
