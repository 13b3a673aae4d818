#pragma once
// The screen as the player sees it: bars where the window's shape differs from the frame, the
// main camera's framed view (Camera::viewport, so drawing and touches agree), ads on top. The
// window and the headless screenshot both draw through here.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "device/sdl/ad_painter.h"

namespace pimble {

class AdScreen;
class AssetLibrary;
class Engine;
class SdlRenderer;
class Texture;

// The main camera's viewport on a screen of this size; without a camera, a frame of the
// usual 0.6 aspect.
Rect frameViewport(const Engine& engine, int width, int height);
// Where the ads are laid out: the frame's columns from the screen's top edge to its bottom
// edge, so a banner sits at the edge of a tall screen as on a phone, over the background
// rather than the frame.
Rect adArea(const Engine& engine, int width, int height);

// The word of the ads' "Ad" mark in data/texts.json.
inline constexpr const char* kAdMarkKey = "ad.mark";

class FramePainter {
 public:
  FramePainter(SdlRenderer& renderer, AssetLibrary* assets);
  // Draws a whole screen of `width` × `height` pixels into the renderer's current target and
  // returns the framed view's rectangle. `ads` may be null.
  Rect paint(Engine& engine, int width, int height, const AdScreen* ads);
  // What paint() would draw now, folded into one number (see picture_fingerprint.h): equal
  // fingerprints paint equal pixels, unless pictures are still on the way.
  uint64_t fingerprint(const Engine& engine, int width, int height, const AdScreen* ads) const;
  // True while the screen's sharper rasters are still being made or uploaded: each one that
  // arrives changes the picture, and they only arrive while frames are painted.
  bool picturesOnTheWay() const;

 private:
  SdlRenderer& renderer_;
  AdPainter ads_;
};

// Paints one screen with SDL's software renderer on a surface (no display needed), as the
// window would show it. Nullopt with `error` when SDL cannot make the surface.
std::optional<Texture> paintOffscreen(Engine& engine, int width, int height, const AdScreen* ads,
                                      std::string& error);

}  // namespace pimble
