#pragma once
// Cuts text at every occurrence of a separator. Empty pieces stay in place, so a text of n
// separators always gives n + 1 pieces and positions can be read off directly.
#include <string>
#include <vector>

namespace pimble {

std::vector<std::string> splitText(const std::string& text, const std::string& separator);

}  // namespace pimble
