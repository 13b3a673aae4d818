/*
 * Cuts text by searching from one separator to the next and copying what lies between.
 */
#include "ads/split_text.h"

namespace pimble {

std::vector<std::string> splitText(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  // An empty separator would match without moving forward, and the loop would never end.
  if (separator.empty()) return {text};
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  // The rest is added even when empty: "a|" gives "a" and "".
  pieces.push_back(text.substr(from));
  return pieces;
}

}  // namespace pimble
