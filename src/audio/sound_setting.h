#pragma once
// The sound on/off switch: flips "IsSound" and shows its state with two icons.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/render/sprite.h"

namespace pimble {

class SoundSetting : public Component {
 public:
  static void describe(ClassBuilder<SoundSetting>& c);

  std::shared_ptr<Sprite> sprite_music;    // shown while sound is on
  std::shared_ptr<Sprite> sprite_nomusic;  // shown while sound is off

  // The switch was pressed (works while paused too).
  void Setting();

  void start() override;
  void update() override;

 private:
  void show(const std::shared_ptr<Sprite>& icon);
  Handle<SpriteRenderer> render;
};

}  // namespace pimble
