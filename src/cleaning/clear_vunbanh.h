#pragma once
// The napkin: it wipes the crumbs a meal leaves ("Vunthucan"), fading each by 0.01 a contact step
// with the clean sound. A crumb below 0.4 goes with a firework and the cheer, and the napkin
// glides home to be usable again; it never finishes, since every meal can leave new crumbs.
#include <memory>

#include "cleaning/care_step.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SoundEffect;
struct AudioClip;

class ClearVunbanh : public Component {
 public:
  static void describe(ClassBuilder<ClearVunbanh>& c);
  static constexpr care::MarkFade kFade{0.01f, 0.4f, true};

  Handle<Object> Firework;
  Handle<SoundEffect> SoundPlay;
  std::shared_ptr<AudioClip> audioClean;

  void PlayAudioClean();

  void onTriggerStay2D(Collider2D& other) override;
};

}  // namespace pimble
