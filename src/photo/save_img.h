#pragma once
// The frame's save button: keeps the photo, then closes the frame. Works while paused too.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class Capture;

class SaveImg : public Component {
 public:
  static void describe(ClassBuilder<SaveImg>& c);

  Handle<Capture> cap;
  Handle<Object> Khunghih;

  void Save();
};

}  // namespace pimble
