/*
 * Turns a pick into an item on its way: takes the shared busy flag, copies the template at this
 * object's position and wakes the copy.
 */
#include "feeding/creat_hoaqua.h"

#include "feeding/control_eat.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"

namespace pimble {

void CreatHoaqua::describe(ClassBuilder<CreatHoaqua>& c) {
  c.field("HoaquaTemplate", &CreatHoaqua::HoaquaTemplate)
      .field("Image", &CreatHoaqua::Image)
      .field("ControlEat", &CreatHoaqua::ControlEat)
      .field("IsWater", &CreatHoaqua::IsWater);
  c.method("CreatHoaquaClone", &CreatHoaqua::CreatHoaquaClone);
}

void CreatHoaqua::CreatHoaquaClone() {
  if (!ControlEat || !HoaquaTemplate || ControlEat->IsEatting) return;
  // Taken here but freed by the item in stopConsuming, so the copy's ControlEat has to be this
  // same object for later picks to get through.
  ControlEat->IsEatting = true;
  ++made_;
  Object& item = engine().instantiate(*HoaquaTemplate, object().position(), 0);
  if (!IsWater)
    if (auto* picture = item.getComponent<SpriteRenderer>()) picture->sprite = Image;
  // Templates wait inactive; the copy's item component starts before its first frame.
  item.setActive(true);
}

}  // namespace pimble
