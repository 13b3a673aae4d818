#pragma once
// A choice button's target: item `index` of layer `Model`, chosen when the button sends
// "ChangeModel".
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class ItemManager;

class ChangeModelWithIndex : public Component {
 public:
  static void describe(ClassBuilder<ChangeModelWithIndex>& c);

  Handle<ItemManager> Model;
  int index = 0;

  void ChangeModel();
};

}  // namespace pimble
