#pragma once
// A narrated popup: after a delay the speaking mouth shows while one or two voice clips play;
// then the mouth stops and the receiver is shown and sent a message. With sound off the same
// timing runs silently. A line the player's language says longer than its wait is waited for.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct AudioClip;

class ShowPopup : public Component {
 public:
  static void describe(ClassBuilder<ShowPopup>& c);

  int timeDelayPlaySound = 0;  // whole seconds
  std::shared_ptr<AudioClip> audio_popup;
  std::shared_ptr<AudioClip> audio_popup2;
  float time = 0;
  float time2 = 0;
  Handle<Object> OJReceiveMess;
  std::string mess;
  Handle<Object> MouthSpeak;

  void start() override;

 private:
  void PlayAudio();
  void PlayAudio2();
  void ClosePopup();
  float untilSaid(const std::shared_ptr<AudioClip>& clip, float wait);
};

}  // namespace pimble
