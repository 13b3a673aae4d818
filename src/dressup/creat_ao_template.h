#pragma once
// An item icon of the wardrobe: pressing it sends off a piece of clothing that flies from the
// icon onto the baby (see Quanao) and puts item `index` on when it lands.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

struct Sprite;

class CreatAoTemplate : public Component {
 public:
  static void describe(ClassBuilder<CreatAoTemplate>& c);

  Handle<Object> Template;  // carries a sprite-drawing component and a Quanao
  std::shared_ptr<Sprite> Image;
  int index = 0;

  void CreatClone();
};

}  // namespace pimble
