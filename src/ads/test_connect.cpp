#include "ads/test_connect.h"

#include "ads/download_address.h"
#include "engine/core/build_settings.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"

namespace pimble {

void TestConnect::describe(ClassBuilder<TestConnect>& c) {
  c.field("Connected", &TestConnect::Connected);
  c.method("ActiveTest", &TestConnect::ActiveTest);
}

bool TestConnect::InternetConnect() {
  if (engine().http().reachability() != Reachability::NotReachable) return true;
  Connected = false;
  return false;
}

void TestConnect::ActiveTest() { Tested = false; }

void TestConnect::update() {
  if (Tested) return;
  Tested = true;
  checkInternetConnection();
}

void TestConnect::checkInternetConnection() {
  const std::string address = downloadAddress(engine(), engine().settings().text(kProbeAddressKey));
  // The answer may come after this component is gone; the handle then reads as none.
  Handle<TestConnect> self(this);
  engine().http().get(address, BodyKind::Text, [self](const HttpResult& result) {
    if (!self) return;
    self->Connected = result.ok;  // the body of a good answer is not examined
    self->invoke("ActiveTest", kRearmSeconds);
  });
}

}  // namespace pimble
