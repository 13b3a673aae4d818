/*
 * Carries taps from the pictured keypad to the engine's gate and shows the gate's state in return.
 * The key and the close button only forward clicks, while GateKeypad reads the gate anew in every
 * update.
 */
#include "engine/gate/gate_controls.h"

#include "engine/gate/parental_gate.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/text_label.h"

namespace pimble {

void GateKey::onPointerClick() { engine().gate().press(digit); }

void GateKeypad::describe(ClassBuilder<GateKeypad>& c) {
  c.field("instruction", &GateKeypad::instruction)
      .field("keys", &GateKeypad::keys)
      .field("places", &GateKeypad::places)
      .field("marks", &GateKeypad::marks);
}

void GateKeypad::update() {
  const ParentalGate& gate = engine().gate();
  // shownTask_ starts at -1 and the gate counts from 0, so the first update always lays out the
  // words and keys.
  if (gate.taskNumber() != shownTask_) {
    shownTask_ = gate.taskNumber();
    if (Object* words = instruction.get())
      if (auto* label = words->getComponent<TextLabel>())
        label->setKeyWith(ParentalGate::kTaskKey, gateTaskWords(gate.task()));
    for (size_t place = 0; place < gate.keypad().size() && place < places.size(); ++place) {
      const auto digit = size_t(gate.keypad()[place]);
      Object* key = digit < keys.size() ? keys[digit].get() : nullptr;
      if (const Object* marker = places[place].get(); key && marker) key->setPosition(marker->position());
    }
  }
  // Stands outside the task check because the count changes with each tap, not just with a new
  // task.
  for (size_t i = 0; i < marks.size(); ++i)
    if (Object* mark = marks[i].get()) mark->setActive(int(i) < gate.entered());
}

void GateCloseButton::onPointerClick() { engine().gate().close(); }

}  // namespace pimble
