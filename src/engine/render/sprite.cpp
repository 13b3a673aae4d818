/*
 * Builds sprites from textures, ranks sorting layers by their place in one fixed list, and lists
 * the renderer's fields by name for the registry.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/media/texture.h"

namespace pimble {

std::shared_ptr<Sprite> Sprite::make(std::shared_ptr<Texture> texture, Vec2 pivot, float ppu) {
  // The size is read before the texture is moved on; a null texture gives an empty 0 × 0
  // rectangle.
  Rect whole{0, 0, texture ? float(texture->width()) : 0.f, texture ? float(texture->height()) : 0.f};
  return make(std::move(texture), whole, pivot, ppu);
}

std::shared_ptr<Sprite> Sprite::make(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float ppu) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // Zero, negative and NaN values all fail the test and take the default, so sizeInUnits() gets no
  // zero divisor from here.
  s->pixelsPerUnit = ppu > 0 ? ppu : kPixelsPerUnit;
  return s;
}

const std::vector<std::string>& sortingLayers() {
  static const std::vector<std::string> layers{"Background", "Default", "Character", "Tools", "Particle", "UI"};
  return layers;
}

// "Tools" gives 3; an unknown name gives 1, the place of "Default".
int sortingLayerIndex(const std::string& name) {
  const auto& layers = sortingLayers();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(it - layers.begin());
}

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
  c.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("sortingLayerName", &SpriteRenderer::sortingLayerName)
      .field("sortingOrder", &SpriteRenderer::sortingOrder)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("scenery", &SpriteRenderer::scenery);
}

}  // namespace pimble
