#pragma once
// Wiping freckles: a touched freckle mark fades 0.005 in each contact step, with the clean
// sound; the first mark to reach 0.3 ends the step at once: the rub sound stops, the cheer
// plays, the mark goes, the effect shows, the tool is parked and, 1 s later, the next tool
// becomes usable. There is no per-frame test; other marks of the name stay as they are.
#include <memory>
#include <string>

#include "cleaning/care_step.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class DrapItem;
struct AudioClip;

class ClearTannhan : public Component {
 public:
  static void describe(ClassBuilder<ClearTannhan>& c);
  static constexpr care::MarkFade kFade{0.005f, 0.3f};

  std::string nameTarget;
  Handle<DrapItem> Parent;
  Handle<ActiveToPlay> NextItem;
  Handle<Object> eff;
  std::shared_ptr<AudioClip> audioClean;

  void PlayAudioClean();

  void onTriggerStay2D(Collider2D& other) override;

 private:
  void complete(Object& mark);
  void Next();
};

}  // namespace pimble
