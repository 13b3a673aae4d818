#pragma once
// Laying words out in a box: lines broken at spaces to a width, and the largest size at which
// a set of texts (one text in every language the game ships) all fit the same box.
#include <string>
#include <vector>

namespace pimble {

class FontFace;

struct TextLines {
  std::vector<std::string> lines;
  int width = 0;   // of the widest line, in pixels
  int height = 0;  // of all lines, in pixels
  bool fits(int boxWidth, int boxHeight) const { return width <= boxWidth && height <= boxHeight; }
};

// Lines no wider than `width` where the words allow, broken at spaces and at line breaks in
// the text; a word wider than the width stands alone on its line (and then does not fit).
// Runs of spaces count as one; a no-break space (U+00A0) holds its neighbours together.
TextLines wrapText(FontFace& font, const std::string& text, int pixelSize, int width);

// The largest pixel size from `largest` down to `smallest` at which every text fits the box;
// `smallest` when even that does not fit (or there is no text).
int fittingSize(FontFace& font, const std::vector<std::string>& texts, int largest, int smallest, int boxWidth,
                int boxHeight);

}  // namespace pimble
