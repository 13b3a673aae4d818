#pragma once
// On a terms popup: opens the maker's privacy page, accepts the terms by moving on to
// "HomeLoading", and closes or removes its popup. The back key closes "TermOfUse2" and
// "TermOfUse1" through it.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class TermOfUse : public Component {
 public:
  enum class NPT : int { VRIM = 0 };  // the publisher whose privacy page opens
  static constexpr const char* kClassName = "TermOfUse";
  static constexpr const char* kPrivacyAddressKey = "privacyAddress";  // build setting
  static void describe(ClassBuilder<TermOfUse>& c);

  NPT npt = NPT::VRIM;

  void OpenLinkHome();
  void PressOK();
  void ClosePopup();
  void DestroyPopup();
};

}  // namespace pimble
