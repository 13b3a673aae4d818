#pragma once
// One of several groups of objects shown one at a time: showing this group hides the others.
// Reached by name from the scene data, e.g. as the message of a press button.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class CheckShowGR : public Component {
 public:
  static void describe(ClassBuilder<CheckShowGR>& c);

  Handle<Object> gr_active;
  std::vector<Handle<Object>> gr_disactive;

  void ShowMyGr();
  void CloseAllGr();
};

}  // namespace pimble
