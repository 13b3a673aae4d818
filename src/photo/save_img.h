#pragma once
// The frame's save button: keeps the photo, then closes the frame. Works while paused too.
#include "platform/component.h"
#include "platform/registry.h"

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
