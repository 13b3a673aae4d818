#pragma once
// Fading pimples into healed spots: each fades to alpha 0.5 and then becomes a healed spot
// ("Vetdo", the healed picture at full opacity, its own hint hidden) that stays and is never
// matched again; the hint moves on to the next pimple. The last one parks the tool and, 1.1 s
// later, the next tool becomes usable, with no effect and no cheer.
#include <memory>
#include <string>

#include "cleaning/wipe_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class DrapItem;
class GetHelpWithName;
struct Sprite;

class Lammomun : public WipeStep {
 public:
  static void describe(ClassBuilder<Lammomun>& c);
  static constexpr care::MarkFade kFade{0.005f, 0.5f};

  std::string nameTarget;
  std::shared_ptr<Sprite> ImgMunDone;
  Handle<DrapItem> myDrap;
  Handle<ActiveToPlay> NextItem;
  Handle<GetHelpWithName> GetHelp;

 protected:
  const std::string& markName() const override { return nameTarget; }
  void contactStep(Object& mark) override;
  void complete() override;

 private:
  void heal(Object& spot);
  void Next();
};

}  // namespace pimble
