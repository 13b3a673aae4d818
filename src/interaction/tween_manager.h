#pragma once
// Slides an object between its starting place and a configured new place (local positions),
// with optional sounds, and can remove the object when a slide arrives.
#include <memory>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"
#include "engine/animation/tween.h"

namespace pimble {

struct AudioClip;

class TweenManager : public Component {
 public:
  static void describe(ClassBuilder<TweenManager>& c);

  Vec3 posNew;
  float TimeMove = 0;
  Ease easeType = Ease::Linear;  // the move to posNew only
  bool PlaySoundMoveTo = false;
  bool PlaySoundMoveBack = false;
  std::shared_ptr<AudioClip> audio_moveto;
  std::shared_ptr<AudioClip> audio_moveback;

  void MoveToNewPosition(bool des);
  void MoveBackPositionDefault(bool des);
  void SetPositionDefault();
  void PlaySoundMoveToEffect();
  void PlaySoundMoveBackEffect();

  Vec3 startingPlace() const { return posDf; }

  void awake() override { posDf = object().localPosition(); }

 private:
  void slide(Vec3 to, Ease ease, bool des);

  Vec3 posDf;
  // Shared by both slides: the one started last decides, for every completion still to come,
  // whether the object goes.
  bool destroy = false;
};

}  // namespace pimble
