/*
 * Heals pimples in place instead of removing them. A contact fades the pimple, and at the limit
 * heal turns the same object into the finished spot; completion then parks the tool and leaves the
 * hand-over to a timer.
 */
#include "cleaning/lammomun.h"

#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "interaction/get_help_with_name.h"
#include "engine/scene/engine.h"
#include "engine/render/sprite.h"

namespace pimble {

void Lammomun::describe(ClassBuilder<Lammomun>& c) {
  c.field("nameTarget", &Lammomun::nameTarget)
      .field("ImgMunDone", &Lammomun::ImgMunDone)
      .field("myDrap", &Lammomun::myDrap)
      .field("NextItem", &Lammomun::NextItem)
      .field("GetHelp", &Lammomun::GetHelp);
  c.method("Next", &Lammomun::Next);
}

void Lammomun::contactStep(Object& mark) {
  if (engine().paused()) return;
  Check = true;
  if (care::fadeMark(mark, kFade)) heal(mark);
}

void Lammomun::heal(Object& spot) {
  // The new name takes the spot out of the matching by nameTarget, though the object stays in the
  // scene.
  spot.setName("Vetdo");
  if (Object* hint = spot.child(0)) hint->setActive(false);
  if (auto* renderer = spot.getComponent<SpriteRenderer>()) {
    renderer->sprite = ImgMunDone;
    // Fading left the renderer at about half opacity, which would carry over to the healed
    // picture.
    renderer->color.a = 1;
  }
  if (GetHelp) GetHelp->FindHelp();
}

void Lammomun::complete() {
  Check = false;
  care::parkTool(myDrap.get());
  invoke("Next", 1.1f);
}

void Lammomun::Next() {
  if (NextItem) NextItem->Active();
}

}  // namespace pimble
