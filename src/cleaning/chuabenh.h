#pragma once
// Treating spots one after another: each fades to alpha 0.3, is renamed "Mun_done" so that
// neither the hint nor the completion test finds it again in the frame of its removal, moves the
// hint on to the next spot and goes. The last one brings the cheer, the effect, the parked tool
// and, 1.1 s later, the next tool.
#include <string>

#include "cleaning/wipe_step.h"
#include "engine/scene/registry.h"

namespace pimble {

class ActiveToPlay;
class DrapItem;
class GetHelpWithName;

class Chuabenh : public WipeStep {
 public:
  static void describe(ClassBuilder<Chuabenh>& c);
  static constexpr care::MarkFade kFade{0.03f, 0.3f};

  std::string NameTarget;
  Handle<DrapItem> myDrap;
  Handle<Object> eff;
  Handle<ActiveToPlay> NextItem;
  Handle<GetHelpWithName> GetHelp;

 protected:
  const std::string& markName() const override { return NameTarget; }
  void contactStep(Object& mark) override;
  void complete() override;

 private:
  void NextGr();
};

}  // namespace pimble
