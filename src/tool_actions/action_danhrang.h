#pragma once
// The brushing: made active at the mouth in the toothbrush's place, it plays the brushing sound,
// shows the foam 2 s in and finishes 5 s in: the cheer and the effect, the toothbrush back where
// it was hidden gliding home unusable, the cup usable, and the action object gone. The foam stays
// for the rinse.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class SoundEffect;
struct AudioClip;

class ActionDanhrang : public Component {
 public:
  static void describe(ClassBuilder<ActionDanhrang>& c);

  Handle<Object> effBot;
  std::shared_ptr<AudioClip> audioeff;
  Handle<Object> Banchai;
  Handle<ActiveToPlay> Coc;
  Handle<Object> eff;
  Handle<Object> EffPos;
  Handle<SoundEffect> SoundPlay;

  void start() override;

 private:
  void ShowBot();
  void Finish();
};

}  // namespace pimble
