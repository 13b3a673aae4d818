#pragma once
// What the grown-up gate's picture (data/pieces/parental_gate.json) must hold to be usable: the
// keypad, a key for each digit, and the close button. A gate without them could only time out,
// so the data check refuses such a piece, and the gate refuses to show it, with the same line.
#include <string>

namespace pimble {

class Object;

// "" when the piece built as `root` holds every control; else one line naming each missing one.
std::string gatePieceProblem(const Object& root);

}  // namespace pimble
