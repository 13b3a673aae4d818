/*
 * Breaks text into lines by measuring them with a FontFace, and searches for a pixel size at which
 * several texts fit one box. wrapText splits into paragraphs, then words, and fills lines
 * greedily; fittingSize wraps the texts afresh at each size it tries. Nothing is kept between
 * calls.
 */
#include "engine/media/text_layout.h"

#include <algorithm>

#include "engine/media/font.h"

namespace pimble {
namespace {

std::vector<std::string> splitAt(const std::string& text, char separator, bool dropEmpty) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (;;) {
    const size_t end = text.find(separator, begin);
    std::string part = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (!dropEmpty || !part.empty()) parts.push_back(std::move(part));
    if (end == std::string::npos) return parts;
    begin = end + 1;
  }
}

bool allFit(FontFace& font, const std::vector<std::string>& texts, int size, int boxWidth, int boxHeight) {
  return std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
    return wrapText(font, text, size, boxWidth).fits(boxWidth, boxHeight);
  });
}

}  // namespace

TextLines wrapText(FontFace& font, const std::string& text, int pixelSize, int width) {
  TextLines out;
  // Empty parts are kept here, so "a\n\nb" makes three lines, the middle one blank, and an empty
  // text still makes one line.
  for (const std::string& paragraph : splitAt(text, '\n', false)) {
    std::string line;
    int lineWidth = 0;
    for (const std::string& word : splitAt(paragraph, ' ', true)) {
      if (line.empty()) {
        line = word;
        lineWidth = font.lineWidth(line, pixelSize);
        continue;
      }
      // The whole candidate line is measured, not the sum of its words, so the space and the
      // font's own spacing between letters count.
      const std::string longer = line + " " + word;
      const int longerWidth = font.lineWidth(longer, pixelSize);
      if (longerWidth <= width) {
        line = longer;
        lineWidth = longerWidth;
        continue;
      }
      out.width = std::max(out.width, lineWidth);
      out.lines.push_back(std::move(line));
      line = word;
      lineWidth = font.lineWidth(line, pixelSize);
    }
    out.width = std::max(out.width, lineWidth);
    out.lines.push_back(std::move(line));
  }
  out.height = int(out.lines.size()) * font.lineHeight(pixelSize);
  return out;
}

int fittingSize(FontFace& font, const std::vector<std::string>& texts, int largest, int smallest, int boxWidth,
                int boxHeight) {
  smallest = std::max(1, smallest);
  if (largest <= smallest || allFit(font, texts, largest, boxWidth, boxHeight)) return std::max(largest, smallest);
  // Text grows with its size, so the sizes that fit lie below those that do not: halve the
  // range between a size that fits (or the smallest) and one that does not.
  int fits = smallest, failsAt = largest;
  // With 10 and 40, 25 is tried first; if it fits, 32 comes next, otherwise 17. The smallest size
  // is never tested in this loop, so it is what remains when nothing tried above it fits.
  while (failsAt - fits > 1) {
    const int mid = fits + (failsAt - fits) / 2;
    (allFit(font, texts, mid, boxWidth, boxHeight) ? fits : failsAt) = mid;
  }
  return fits;
}

}  // namespace pimble
