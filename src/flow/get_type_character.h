#pragma once
// Shows the character in the chosen skin: picture number "Mauda_Character" of `imgsType` on this
// object's sprite, set when the object is created. With `onceChosen`, the picture stays as the
// scene made it until a skin has been chosen (the menus' face before the first choice).
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/render/sprite.h"

namespace pimble {

class getTypeCharacter : public Component {
 public:
  static void describe(ClassBuilder<getTypeCharacter>& c);

  std::vector<std::shared_ptr<Sprite>> imgsType;  // one per skin: 0, 1, 2
  bool onceChosen = false;

  void awake() override;
};

}  // namespace pimble
