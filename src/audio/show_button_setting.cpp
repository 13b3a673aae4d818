/*
 * Flips between shown and hidden on each call, driving an animator and hiding one optional object
 * meanwhile.
 */
#include "audio/show_button_setting.h"

#include "engine/scene/object.h"

namespace pimble {

void ShowButtonSetting::describe(ClassBuilder<ShowButtonSetting>& c) {
  c.field("ani", &ShowButtonSetting::ani).field("coveredWhileShown", &ShowButtonSetting::coveredWhileShown);
  c.method("Setting", &ShowButtonSetting::Setting).method("Default", &ShowButtonSetting::Default);
}

void ShowButtonSetting::setState(int state) {
  if (ani) ani->setInteger("state", state);
}

void ShowButtonSetting::Setting() {
  IsShow = !IsShow;
  setState(IsShow ? 1 : 2);
  Object* covered = coveredWhileShown.get();
  if (!covered) return;
  // An object that was already inactive is not marked as hidden here, so closing the buttons will
  // not switch it on.
  if (IsShow && covered->activeSelf()) {
    covered->setActive(false);
    hidCovered_ = true;
  } else if (!IsShow && hidCovered_) {
    covered->setActive(true);
    hidCovered_ = false;
  }
}

// Touches the animator alone; IsShow and the covered object stay as they are.
void ShowButtonSetting::Default() { setState(0); }

}  // namespace pimble
