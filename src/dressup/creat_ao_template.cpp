/*
 * Makes a copy of Template at this icon's position and gives it the icon's picture and item index.
 * Without a Template nothing happens.
 */
#include "dressup/creat_ao_template.h"

#include "dressup/quanao.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"

namespace pimble {

void CreatAoTemplate::describe(ClassBuilder<CreatAoTemplate>& c) {
  c.field("Template", &CreatAoTemplate::Template).field("Image", &CreatAoTemplate::Image).field("index", &CreatAoTemplate::index);
  c.method("CreatClone", &CreatAoTemplate::CreatClone);
}

void CreatAoTemplate::CreatClone() {
  if (!Template) return;
  Object& piece = engine().instantiate(*Template, object().position(), 0);
  if (auto* render = piece.getComponent<SpriteRenderer>()) render->sprite = Image;
  if (auto* flight = piece.getComponent<Quanao>()) flight->indexChange = index;
  // Activated last, once picture and index are set; a missing component only skips its own
  // setting.
  piece.setActive(true);
}

}  // namespace pimble
