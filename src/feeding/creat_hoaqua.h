#pragma once
// One food or drink choice. A pick (CreatHoaquaClone, sent by name from the choice's press button)
// makes a copy of the item at the choice, unless another item is still flying or being eaten.
// Food copies show the choice's picture; drinks keep their template's.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ControlEat;
struct Sprite;

class CreatHoaqua : public Component {
 public:
  static void describe(ClassBuilder<CreatHoaqua>& c);

  Handle<Object> HoaquaTemplate;
  std::shared_ptr<Sprite> Image;
  Handle<pimble::ControlEat> ControlEat;
  bool IsWater = false;

  void CreatHoaquaClone();
  // How many items this choice has made (the snack's hints offer what is not tasted yet).
  int made() const { return made_; }

 private:
  int made_ = 0;
};

}  // namespace pimble
