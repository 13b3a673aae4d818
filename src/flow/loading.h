#pragma once
// The simple loading screen: its timing is the scene's own (the loading animation calls
// ShowInterStitial by name when it is time to leave).
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Loading : public Component {
 public:
  static void describe(ClassBuilder<Loading>& c);

  // Shows the full-screen ad when one is loaded, and leaves 0.01 s later all the same.
  void ShowInterStitial();
  // Opens the care scene named by "Scene".
  void Next();

  void start() override;
};

}  // namespace pimble
