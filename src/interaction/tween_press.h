#pragma once
// The usual press button: a click (unless a privacy popup is open, or the game is paused) plays
// a click sound, hides a hint, runs the shrink-and-spring and then sends its message. A tool the
// child taps (one with a hint, or a turn in the scene's steps) is pressed by any release of a
// press that began on it, so a drag does what a tap does; other buttons want a click.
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

  void onPointerUp() override;
  void onPointerClick() override;

 private:
  bool isTapTool() const;
  void tapped();
};

}  // namespace pimble
