#pragma once
// Text that came from outside (the network, a file) on its way to places that need clean
// UTF-8 or a terminal that would obey control characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace pimble {

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 if there is none
// (overlong forms, surrogates and code points past U+10FFFF are not well formed).
size_t utf8SequenceLength(std::string_view text, size_t i);

// The number of characters (code points) of UTF-8 text; a byte that is not part of a
// well-formed sequence counts as one character.
size_t utf8Length(std::string_view text);

// The text with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

// A line that is safe to print: valid UTF-8, with control characters (C0 other than tab, DEL
// and C1) written as \xNN or \u00NN so a terminal never acts on them.
std::string printableLine(std::string_view text);

}  // namespace pimble
