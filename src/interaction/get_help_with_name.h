#pragma once
// Shows a hint while its object is pressed: the first child of the active scene object named
// nameTarget. Steps also call FindHelp to show that hint on their own.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class GetHelpWithName : public Component {
 public:
  static void describe(ClassBuilder<GetHelpWithName>& c);

  std::string nameTarget;

  void FindHelp();
  void DisableHelp();

  void onPointerDown() override;
  void onPointerUp() override;

 private:
  void setHintActive(bool on);
};

}  // namespace pimble
