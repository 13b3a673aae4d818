#pragma once
// A care scene with a paint surface: a picture of one colour on an object at the origin,
// drawn at 100 pixels a unit, with Paint on it.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cleaning/care_scene.h"
#include "painting/paint.h"
#include "engine/media/texture.h"

namespace pimble::testing {

constexpr Rgba kGrey{120, 120, 120, 255};
constexpr Rgba kGreen{90, 200, 110, 255};

inline std::shared_ptr<Texture> filled(int w, int h, Rgba colour) {
  auto t = std::make_shared<Texture>(w, h);
  t->setPixels(std::vector<Rgba>(size_t(w) * h, colour));
  return t;
}

// Pixels whose alpha is 0, as (x, y), sorted.
inline std::vector<std::pair<int, int>> clearedPixels(const Texture& t) {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.getPixel(x, y).a == 0) out.emplace_back(x, y);
  std::sort(out.begin(), out.end());
  return out;
}

struct PaintScene : CareScene {
  Object* face = nullptr;

  Paint& surface(std::shared_ptr<Texture> picture, const std::function<void(Paint&)>& setUp = {}) {
    auto o = draft("Mask");
    o->addComponent<SpriteRenderer>().sprite = Sprite::make(std::move(picture));
    Paint& p = o->addComponent<Paint>();
    if (setUp) setUp(p);
    face = &adopt(std::move(o));
    return p;
  }
};

}  // namespace pimble::testing
