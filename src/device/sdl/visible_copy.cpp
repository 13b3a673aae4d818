#include "device/sdl/visible_copy.h"

#include <algorithm>
#include <cmath>

namespace pimble {
namespace {

// Texels [first, first + count) drawn over pixels [from, to).
struct Span {
  int first = 0, count = 0;
  float from = 0, to = 0;
};

struct Spans {
  std::array<Span, 3> spans;
  int count = 0;
  void add(int first, int texels, float from, float to) {
    if (texels > 0 && to > from) spans[size_t(count++)] = {first, texels, from, to};
  }
};

// One axis: `texels` texels from `first` over pixels [d0, d1), texel `first` at d0, cut to
// [v0, v1).
Spans cutAxis(int first, int texels, float d0, float d1, float v0, float v1) {
  Spans out;
  const float a = std::max(d0, v0), b = std::min(d1, v1);
  if (!(b > a) || texels <= 0) return out;
  if (a == d0 && b == d1) {
    out.add(first, texels, d0, d1);
    return out;
  }
  const double k = double(d1 - d0) / texels;  // pixels per texel
  constexpr double kSlack = 1e-4;
  const int cutStart = int(std::floor((a - d0) / k + kSlack));  // texel under the first pixel
  const int cutEnd = int(std::ceil((b - d0) / k - kSlack));     // one past the texel under the last
  const int wholeStart = std::clamp(int(std::ceil((a - d0) / k - kSlack)), cutStart, cutEnd);
  const int wholeEnd = std::clamp(int(std::floor((b - d0) / k + kSlack)), wholeStart, cutEnd);
  auto edge = [&](int t) { return std::clamp(float(std::round(d0 + t * k)), a, b); };
  if (wholeEnd > wholeStart) {
    out.add(first + cutStart, wholeStart - cutStart, a, edge(wholeStart));
    out.add(first + wholeStart, wholeEnd - wholeStart, edge(wholeStart), edge(wholeEnd));
    out.add(first + wholeEnd, cutEnd - wholeEnd, edge(wholeEnd), b);
  } else if (cutEnd - cutStart == 2) {  // two part texels and no whole one between them
    out.add(first + cutStart, 1, a, edge(cutStart + 1));
    out.add(first + cutStart + 1, 1, edge(cutStart + 1), b);
  } else {
    out.add(first + cutStart, 1, a, b);
  }
  return out;
}

// As cutAxis, with texel `first` at d1 instead: the axis mirrored, cut, and mirrored back.
Spans cutMirroredAxis(int first, int texels, float d0, float d1, float v0, float v1) {
  Spans out = cutAxis(first, texels, -d1, -d0, -v1, -v0);
  for (int i = 0; i < out.count; ++i) {
    Span& s = out.spans[size_t(i)];
    s = {s.first, s.count, -s.to, -s.from};
  }
  return out;
}

}  // namespace

VisibleCopy visibleCopy(const SDL_Rect& source, const SDL_FRect& target, const SDL_Rect& visible, bool mirrorX,
                        bool mirrorY) {
  VisibleCopy copy;
  const float vx0 = float(visible.x), vx1 = float(visible.x + visible.w);
  const float vy0 = float(visible.y), vy1 = float(visible.y + visible.h);
  if (target.x >= vx0 && target.y >= vy0 && target.x + target.w <= vx1 && target.y + target.h <= vy1) {
    copy.pieces[0] = {source, target};
    copy.count = 1;
    return copy;
  }
  auto cut = [](bool mirrored, int first, int texels, float d0, float d1, float v0, float v1) {
    return mirrored ? cutMirroredAxis(first, texels, d0, d1, v0, v1) : cutAxis(first, texels, d0, d1, v0, v1);
  };
  const Spans xs = cut(mirrorX, source.x, source.w, target.x, target.x + target.w, vx0, vx1);
  const Spans ys = cut(mirrorY, source.y, source.h, target.y, target.y + target.h, vy0, vy1);
  for (int j = 0; j < ys.count; ++j)
    for (int i = 0; i < xs.count; ++i) {
      const Span &x = xs.spans[size_t(i)], &y = ys.spans[size_t(j)];
      copy.pieces[size_t(copy.count++)] = {{x.first, y.first, x.count, y.count}, {x.from, y.from, x.to - x.from, y.to - y.from}};
    }
  return copy;
}

}  // namespace pimble
