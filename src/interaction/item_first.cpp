/*
 * Defers one call by name: start schedules Play, and Play activates the first tool if one is set.
 */
#include "interaction/item_first.h"

#include "interaction/active_to_play.h"

namespace pimble {

void ItemFirst::describe(ClassBuilder<ItemFirst>& c) {
  c.field("itemFirst", &ItemFirst::itemFirst).field("TimeWait", &ItemFirst::TimeWait);
  c.method("Play", &ItemFirst::Play);
}

void ItemFirst::start() { invoke("Play", TimeWait); }

void ItemFirst::Play() {
  if (itemFirst) itemFirst->Active();
}

}  // namespace pimble
