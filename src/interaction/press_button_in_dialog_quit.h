#pragma once
// A quit-dialog button: on press it sends its message at once, with no animation, also while the
// game is paused (the dialog itself pauses it).
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class PressButtonInDialogQuit : public Component {
 public:
  static void describe(ClassBuilder<PressButtonInDialogQuit>& c);

  std::string mess;
  Handle<Object> OJReceive;

  void onPointerDown() override;
};

}  // namespace pimble
