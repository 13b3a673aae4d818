#pragma once
// The character choice: stores the skin index and opens the level map. No pause guard: a
// choice made while paused still counts.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class SelectChar : public Component {
 public:
  static void describe(ClassBuilder<SelectChar>& c);

  void Char1();
  void Char2();
  void Char3();

 private:
  void choose(int skin);
};

}  // namespace pimble
