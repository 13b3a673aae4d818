// Names reach code: registered methods called by name, and messages sent to an object.
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace pimble {

bool Engine::callMethod(Component& target, const std::string& method, const Arg& arg) {
  const ClassInfo* info = target.classInfo();
  const MethodInfo* m = info ? info->findMethod(method) : nullptr;
  if (!m) return false;
  Arg converted;
  if (!convertArg(arg, m->arg, converted)) {
    log("method \"" + method + "\" of " + info->name + " takes " + argKindName(m->arg) + ", not " +
        argKindName(argKindOf(arg)));
    return false;
  }
  m->call(target, converted);
  return true;
}

int Engine::sendMessage(Object& target, const std::string& method, const Arg& arg) {
  if (!target.activeInHierarchy()) return 0;
  // Receivers are taken before the first call; a receiver may send messages in turn, so each
  // depth of nesting has its own list, kept for the next message.
  if (receivers_.size() == messageDepth_) receivers_.emplace_back();
  std::vector<Handle<Component>>& receivers = receivers_[messageDepth_++];
  receivers.clear();
  for (const auto& c : target.components()) receivers.emplace_back(c.get());
  int count = 0;
  try {
    for (auto& h : receivers)
      if (Component* c = h.get(); c && callMethod(*c, method, arg)) ++count;
  } catch (...) {
    receivers.clear();
    --messageDepth_;
    throw;
  }
  receivers.clear();
  --messageDepth_;
  return count;
}

}  // namespace pimble
