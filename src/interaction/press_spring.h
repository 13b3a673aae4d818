#pragma once
// What the two press buttons share: a click shrinks the object to 0.8, lets it spring back to 1
// and then sends MessageCallback to OJCallback. Each half takes timeEff seconds of game time, and
// clicks during the whole 2 × timeEff are ignored. The scales are absolute, not relative to the
// object's resting scale.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

class PressSpring : public Component {
 public:
  bool EnableCallback = false;
  Handle<Object> OJCallback;
  std::string MessageCallback;
  float timeEff = 0;

  bool isPressing() const { return IsPress; }

 protected:
  // The shared fields, in their order, and the names of the two deferred halves.
  template <class T>
  static void describeSpring(ClassBuilder<T>& c) {
    c.field("EnableCallback", &PressSpring::EnableCallback)
        .field("OJCallback", &PressSpring::OJCallback)
        .message("MessageCallback", &PressSpring::MessageCallback,
                 [](const T& t) { return t.OJCallback.get(); })
        .field("timeEff", &PressSpring::timeEff);
    c.method("PressUp", &PressSpring::PressUp).method("CallBack", &PressSpring::CallBack);
  }

  // IsPress on, then the shrink; "PressUp" follows after timeEff.
  void shrink();
  void PressUp();
  void CallBack();

  bool IsPress = false;
};

}  // namespace pimble
