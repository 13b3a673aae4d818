/*
 * Searches a built object tree for the controls the gate needs and puts the absent ones into one
 * line of text. collect gathers what exists into a Controls record, and gatePieceProblem reports
 * its gaps.
 */
#include "engine/gate/gate_piece.h"

#include <array>

#include "engine/gate/gate_controls.h"
#include "engine/scene/object.h"

namespace pimble {
namespace {

struct Controls {
  bool keypad = false, close = false;
  std::array<bool, 10> keys{};  // a GateKey for each digit
};

void collect(const Object& o, Controls& found) {
  for (const auto& c : o.components()) {
    found.keypad |= c->className() == GateKeypad::kClassName;
    found.close |= c->className() == GateCloseButton::kClassName;
    // The range check protects the index into the ten flags; a key with digit 12 counts for
    // nothing.
    if (const auto* key = dynamic_cast<const GateKey*>(c.get()); key && key->digit >= 0 && key->digit <= 9)
      found.keys[size_t(key->digit)] = true;
  }
  for (const auto& child : o.children()) collect(*child, found);
}

}  // namespace

std::string gatePieceProblem(const Object& root) {
  Controls found;
  collect(root, found);
  std::string missing;
  const auto lacks = [&missing](const std::string& what) { missing += (missing.empty() ? "" : ", ") + what; };
  if (!found.keypad) lacks(GateKeypad::kClassName);
  std::string digits;
  // Missing digits form a single item: without keys 3 and 7 the line says "GateKey for 3 7".
  for (int d = 0; d <= 9; ++d)
    if (!found.keys[size_t(d)]) digits += (digits.empty() ? "" : " ") + std::to_string(d);
  if (!digits.empty()) lacks(std::string(GateKey::kClassName) + " for " + digits);
  if (!found.close) lacks(GateCloseButton::kClassName);
  if (missing.empty()) return {};
  return "the grown-up gate has no " + missing + " to answer or close it with";
}

}  // namespace pimble
