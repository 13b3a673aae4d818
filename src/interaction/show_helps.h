#pragma once
// Shows a set of hint objects while its object is pressed.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ShowHelps : public Component {
 public:
  static void describe(ClassBuilder<ShowHelps>& c);

  std::vector<Handle<Object>> Helps;

  void onPointerDown() override;
  void onPointerUp() override;

 private:
  void setHelpsActive(bool on);
};

}  // namespace pimble
