/*
 * Passes a button's choice on: ChangeModel hands the stored `index` to the ItemManager in `Model`,
 * or does nothing when `Model` is unset.
 */
#include "dressup/change_model_with_index.h"

#include "dressup/item_manager.h"

namespace pimble {

void ChangeModelWithIndex::describe(ClassBuilder<ChangeModelWithIndex>& c) {
  c.field("Model", &ChangeModelWithIndex::Model).field("index", &ChangeModelWithIndex::index);
  c.method("ChangeModel", &ChangeModelWithIndex::ChangeModel);
}

void ChangeModelWithIndex::ChangeModel() {
  if (Model) Model->ChangeItem(index);
}

}  // namespace pimble
