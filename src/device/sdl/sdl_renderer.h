#pragma once
// The engine's drawing on an SDL renderer: a camera's draw list into a pixel rectangle of the
// current target, and camera render targets (the photo camera) read back into their texture.
#include <memory>
#include <span>

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/scene/renderer.h"
#include "device/sdl/screen_rasters.h"
#include "device/sdl/sdl_ptr.h"
#include "device/sdl/texture_cache.h"

namespace pimble {

class SdlRenderer : public Renderer {
 public:
  // `renderer` must outlive this object. `smooth`: filter scaled pictures linearly.
  SdlRenderer(SDL_Renderer& renderer, bool smooth);

  // Draws into an SDL render target of the texture's size, then copies the pixels back and
  // marks the texture changed, so the picture also shows wherever a sprite uses it.
  void renderCamera(Engine& engine, const Camera& camera, Texture& target) override;

  // The camera's view (background and sprites) into `viewport` (pixels, y down) of the current
  // target; nothing is drawn outside it.
  void drawView(Engine& engine, const Camera& camera, const Rect& viewport);
  // A whole screen: `items` (collected for the camera's screenView, backdrops continued) over
  // the camera's background colour; only what fills the screen is drawn outside `frame`.
  void drawScreen(std::span<const DrawItem> items, const Camera& camera, const Rect& frame, int width, int height);
  // `items` in order, `view` (world units) mapped onto `viewport`; items that do not fill the
  // screen are kept inside `frame` (pixels).
  void drawItems(std::span<const DrawItem> items, const Rect& view, const Rect& viewport, const Rect& frame);
  void drawItems(std::span<const DrawItem> items, const Rect& view, const Rect& viewport) {
    drawItems(items, view, viewport, viewport);
  }
  // A whole texture stretched over a screen rectangle, tinted.
  void drawPicture(Texture& picture, const Rect& where, Color tint = {});
  void fill(const Rect& where, Color color);

  // SVG pictures drawn at the screen's own density while a screen is being drawn (between
  // beginScreen and endScreen); camera targets and pictures keep the engine's textures.
  void useScreenRasters(std::unique_ptr<ScreenRasters> rasters) { rasters_ = std::move(rasters); }
  ScreenRasters* screenRasters() { return rasters_.get(); }
  const ScreenRasters* screenRasters() const { return rasters_.get(); }
  // `screenPixelsPerUnit`: how many screen pixels one world unit covers in this screen.
  void beginScreen(float screenPixelsPerUnit);
  void endScreen();

  SdlTextureCache& cache() { return cache_; }
  SDL_Renderer& sdl() { return renderer_; }

 private:
  void drawTexture(Texture& texture, const Rect& source, const Affine2& texelToScreen, Color tint, bool atScreenDensity);
  // Draws a greatly magnified picture as filled blocks of its own texels; false where it is not
  // one (turned, filtered, or showing too many texels), for drawTexture to copy instead.
  bool drawBlocks(Texture& texture, const Rect& source, const Affine2& texelToScreen, Color tint);

  SDL_Renderer& renderer_;
  SdlTextureCache cache_;
  bool smooth_;
  std::unique_ptr<ScreenRasters> rasters_;  // before the SDL renderer goes, with this object
  bool drawingScreen_ = false;
  SdlTexturePtr target_;  // kept for the next render of the same size
  int targetWidth_ = 0, targetHeight_ = 0;
};

// The pixel rectangle SDL clips to for a viewport: its edges rounded to whole pixels.
SDL_Rect clipRectFor(const Rect& viewport);

}  // namespace pimble
