#pragma once
// Sprites (a rectangle of a texture with a pivot) and the component that draws one.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/core/math.h"
#include "engine/scene/registry.h"

namespace pimble {

class Texture;

struct Sprite {
  static constexpr float kPixelsPerUnit = 100;
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;                 // pixels of the texture, origin bottom-left
  Vec2 pivot{0.5f, 0.5f};    // 0..1 of the rectangle
  float pixelsPerUnit = kPixelsPerUnit;

  // The whole texture, or a rectangle of it, as a sprite.
  static std::shared_ptr<Sprite> make(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                      float pixelsPerUnit = kPixelsPerUnit);
  static std::shared_ptr<Sprite> make(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                      float pixelsPerUnit = kPixelsPerUnit);
  Vec2 sizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

// The project's sorting layers, back to front.
const std::vector<std::string>& sortingLayers();
// Index of a layer name in the list; unknown names draw with "Default".
int sortingLayerIndex(const std::string& name);

class SpriteRenderer : public Component {
 public:
  static constexpr const char* kClassName = "SpriteRenderer";
  static void describe(ClassBuilder<SpriteRenderer>& c);

  std::shared_ptr<Sprite> sprite;
  Color color;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  // A fixed part of the room (a tub's front, a table) that runs on past the frame's sides where
  // the screen shows more than the frame. Everything else stays inside the frame, so what waits
  // off it (a tool about to slide in, confetti above the top) is unseen until it arrives.
  bool scenery = false;

  int sortingLayer() const { return sortingLayerIndex(sortingLayerName); }
};

}  // namespace pimble
