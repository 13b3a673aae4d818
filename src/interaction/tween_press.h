#pragma once
// The usual press button: a click (unless a privacy popup is open, or the game is paused) plays
// a click sound, hides a hint, runs the shrink-and-spring and then sends its message.
#include <memory>

#include "interaction/press_spring.h"

namespace pimble {

struct AudioClip;

class TweenPress : public PressSpring {
 public:
  static void describe(ClassBuilder<TweenPress>& c);

  bool PlaySoundClick = false;
  std::shared_ptr<AudioClip> audioclick;
  Handle<Object> myHelp;

  void Press();
  void PlayAudioClick();

  void onPointerClick() override;
};

}  // namespace pimble
