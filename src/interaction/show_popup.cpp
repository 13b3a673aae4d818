#include "interaction/show_popup.h"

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

void ShowPopup::PlayAudio() {
  if (MouthSpeak) MouthSpeak->setActive(true);
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_popup, {});
  invoke(audio_popup2 ? "PlayAudio2" : "ClosePopup", time);
}

void ShowPopup::PlayAudio2() {
  playIfSoundOn(engine(), object().getComponent<AudioSource>(), audio_popup2, {});
  invoke("ClosePopup", time2);
}

void ShowPopup::ClosePopup() {
  if (MouthSpeak) MouthSpeak->setActive(false);
  if (auto* player = object().getComponent<AudioSource>()) player->stop();
  if (!OJReceiveMess) return;
  OJReceiveMess->setActive(true);
  if (!mess.empty()) engine().sendMessage(*OJReceiveMess, mess);
}

}  // namespace pimble
