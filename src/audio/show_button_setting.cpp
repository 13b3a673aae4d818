/*
 * Sets the animator's "state" integer from two methods exposed by name; without an animator the
 * calls have no visible effect.
 */
#include "audio/show_button_setting.h"

namespace pimble {

void ShowButtonSetting::describe(ClassBuilder<ShowButtonSetting>& c) {
  c.field("ani", &ShowButtonSetting::ani);
  c.method("Setting", &ShowButtonSetting::Setting).method("Default", &ShowButtonSetting::Default);
}

void ShowButtonSetting::setState(int state) {
  if (ani) ani->setInteger("state", state);
}

void ShowButtonSetting::Setting() {
  // The flag flips before it is read, so calls alternate 1, 2, 1; Default leaves the flag as it
  // is.
  IsShow = !IsShow;
  setState(IsShow ? 1 : 2);
}

void ShowButtonSetting::Default() { setState(0); }

}  // namespace pimble
