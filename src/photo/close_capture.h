#pragma once
// The frame's close button: drops the photo unsaved and brings the buttons back.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class CloseCapture : public Component {
 public:
  static void describe(ClassBuilder<CloseCapture>& c);

  Handle<Object> gr;
  Handle<Object> gr_button;

  void CloseCap();
};

}  // namespace pimble
