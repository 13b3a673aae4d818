#include "interaction/show_popup.h"

#include <algorithm>

#include "interaction/sound_guard.h"
#include "engine/audio/audio.h"
#include "engine/scene/engine.h"

namespace pimble {

void ShowPopup::describe(ClassBuilder<ShowPopup>& c) {
  c.field("timeDelayPlaySound", &ShowPopup::timeDelayPlaySound)
      .field("audio_popup", &ShowPopup::audio_popup)
      .field("audio_popup2", &ShowPopup::audio_popup2)
      .field("time", &ShowPopup::time)
      .field("time2", &ShowPopup::time2)
      .field("OJReceiveMess", &ShowPopup::OJReceiveMess)
      .message("mess", &ShowPopup::mess, [](const ShowPopup& p) { return p.OJReceiveMess.get(); })
      .field("MouthSpeak", &ShowPopup::MouthSpeak);
  c.method("PlayAudio", &ShowPopup::PlayAudio)
      .method("PlayAudio2", &ShowPopup::PlayAudio2)
      .method("ClosePopup", &ShowPopup::ClosePopup);
}

void ShowPopup::start() { invoke("PlayAudio", static_cast<float>(timeDelayPlaySound)); }

// The narration waits `wait` seconds after a clip starts, or until the line has been said when
// the player's language says it longer: a line is never cut off mid-word. Sound on or off, the
// wait is the same.
float ShowPopup::untilSaid(const std::shared_ptr<AudioClip>& clip, float wait) {
  const std::shared_ptr<const AudioClip> heard = engine().audio().heard(clip);
  return heard ? std::max(wait, heard->length) : wait;
}

void ShowPopup::PlayAudio() {
  if (MouthSpeak) MouthSpeak->setActive(true);
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_popup, {});
  invoke(audio_popup2 ? "PlayAudio2" : "ClosePopup", untilSaid(audio_popup, time));
}

void ShowPopup::PlayAudio2() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_popup2, {});
  invoke("ClosePopup", untilSaid(audio_popup2, time2));
}

void ShowPopup::ClosePopup() {
  if (MouthSpeak) MouthSpeak->setActive(false);
  // Cuts off a clip that runs longer than its configured time.
  if (auto* player = object().getComponent<AudioSource>()) player->stop();
  if (!OJReceiveMess) return;
  // Shown first, so the receiver has been switched on before the message is sent.
  OJReceiveMess->setActive(true);
  if (!mess.empty()) engine().sendMessage(*OJReceiveMess, mess);
}

}  // namespace pimble
