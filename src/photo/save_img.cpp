/*
 * Hands the photo to Capture::save(), then hides Khunghih whether or not anything was stored.
 */
#include "photo/save_img.h"

#include "photo/capture.h"

namespace pimble {

void SaveImg::describe(ClassBuilder<SaveImg>& c) {
  c.field("cap", &SaveImg::cap).field("Khunghih", &SaveImg::Khunghih);
  c.method("Save", &SaveImg::Save);
}

void SaveImg::Save() {
  if (cap) cap->save();
  if (Khunghih) Khunghih->setActive(false);
}

}  // namespace pimble
