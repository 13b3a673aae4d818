#pragma once
// A sprite the child paints on or wipes off pixel by pixel. It works on the very texture its
// sprite shows: in Draw mode each frame copies a disc of the target picture under the brush
// point into it, in Clear mode each frame makes a disc of it transparent, in Default mode it
// rests. The brush point is an object (the tip of a tool) or, when none is set, the finger.
// Coverage is the visible part in percent of what was visible when the surface was made.
//
// The texture is shared with every sprite of the same picture and lives as long as the game, so
// the surface puts its pixels back as they were loaded when it goes: the next visit to the scene
// starts from the picture again rather than from the last child's painting.
#include <memory>
#include <optional>
#include <vector>

#include "painting/paint_surface.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace pimble {

enum class PaintType : int { Draw = 0, Clear = 1, Default = 2 };

class Paint : public Component {
 public:
  static void describe(ClassBuilder<Paint>& c);

  bool ClearAwake = false;
  std::shared_ptr<Texture> TargetTexture;
  PaintType myType = PaintType::Default;
  int RectPaint = 0;
  float R = 0;
  int CountPixels = 0;

  void SetTargetBegin(Object* target);
  void SetTargetTexture(std::shared_ptr<Texture> target);
  void ClearAll();
  // The whole target picture at once, where the brush has not been yet too.
  void DrawAll();
  float CheckPixel();
  void PaintTexture(Object* target);

  // The surface's own texture; null when its sprite showed none.
  const std::shared_ptr<Texture>& surfaceTexture() const { return texture; }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void ClearTexure(Object* target);
  void stamp(BrushRule rule, Object* target);

  std::shared_ptr<Texture> texture;
  Handle<Object> TargetBegin;
  std::optional<PaintSurface> surface_;
  std::vector<Rgba> asLoaded_;
};

}  // namespace pimble
