/*
 * Composes a whole picture: bars, the camera's scene, then the ads over it. paint draws it, and
 * fingerprint hashes the same inputs without drawing, so a caller can compare two moments.
 * paintOffscreen runs the same paint on a software renderer and returns the pixels as a Texture.
 * All three accept an engine without a camera, in which case only the bars and the ads are drawn.
 */
#include "device/sdl/frame_painter.h"

#include <cstring>
#include <vector>

#include "engine/core/text_table.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "device/sdl/ad_screen.h"
#include "device/sdl/picture_fingerprint.h"
#include "device/sdl/sdl_ptr.h"
#include "device/sdl/sdl_renderer.h"
#include "engine/render/sprite_raster.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

constexpr float kDefaultAspect = 0.6f;

// The bars take a deeper shade of the scene's own background, so the frame's edge is clear
// without a hard black border.
Color barColor(const Camera* camera) {
  const Color bg = camera ? camera->backgroundColor : Color{0.74f, 0.9f, 1.f, 1.f};
  // Without a camera the bars come out as 0.407, 0.495, 0.6.
  return {bg.r * 0.55f, bg.g * 0.55f, bg.b * 0.6f, 1};
}

// What a whole screen shows: the camera's frame and the world around it, backdrops continued.
std::vector<DrawItem> screenItems(const Engine& engine, const Camera& camera, int width, int height) {
  const Rect view = camera.screenView(width, height);
  std::vector<DrawItem> items = collectDrawList(engine, camera, view);
  continueBackdrops(items, camera.worldView(), view);
  return items;
}

}  // namespace

Rect frameViewport(const Engine& engine, int width, int height) {
  if (const Camera* camera = mainCamera(engine)) return camera->viewport(width, height);
  Camera shape;  // only its aspect is read
  shape.aspect = kDefaultAspect;
  return shape.viewport(width, height);
}

Rect adArea(const Engine& engine, int width, int height) {
  const Rect frame = frameViewport(engine, width, height);
  // Takes the frame's left edge and width but the full screen height, so ads may lie over the bars
  // above and below the frame.
  return {frame.x, 0, frame.w, float(height)};
}

FramePainter::FramePainter(SdlRenderer& renderer, AssetLibrary* assets) : renderer_(renderer), ads_(assets) {}

Rect FramePainter::paint(Engine& engine, int width, int height, const AdScreen* ads) {
  Camera* camera = mainCamera(engine);
  SDL_Renderer& sdl = renderer_.sdl();
  const Color bars = barColor(camera);
  SDL_SetRenderDrawColor(&sdl, channelToByte(bars.r), channelToByte(bars.g), channelToByte(bars.b), 255);
  // The whole output is cleared to the bar colour, so the bars are simply what nothing later
  // covers.
  SDL_RenderClear(&sdl);
  const Rect viewport = frameViewport(engine, width, height);
  if (camera) {
    const Rect view = camera->worldView();
    // Output pixels per world unit: a viewport 1000 high showing 10 units gives 100. An empty view
    // passes 0 instead of dividing by zero.
    renderer_.beginScreen(view.h > 0 ? viewport.h / view.h : 0);
    renderer_.drawScreen(screenItems(engine, *camera, width, height), *camera, viewport, width, height);
    renderer_.endScreen();
  }
  if (ads)
    ads_.paint(renderer_, *ads, adArea(engine, width, height), {0, 0, float(width), float(height)},
               engine.texts().text(kAdMarkKey));
  // Comes last, once both the scene and the ads have made their use of the cache for this frame.
  renderer_.cache().dropUnused();
  return viewport;
}

// Must follow paint: an input that paint draws from but this does not add could change the picture
// and leave the value the same.
uint64_t FramePainter::fingerprint(const Engine& engine, int width, int height, const AdScreen* ads) const {
  PictureFingerprint f;
  f.add(uint64_t(width)).add(uint64_t(height));
  const Camera* camera = mainCamera(engine);
  f.add(barColor(camera)).add(frameViewport(engine, width, height));
  if (camera) {
    f.add(camera->backgroundColor).add(camera->worldView());
    f.add(std::span<const DrawItem>(screenItems(engine, *camera, width, height)));
  }
  // A raster that finishes uploading can change the picture while the draw items stay equal, so
  // the upload count is part of the value.
  if (const ScreenRasters* rasters = renderer_.screenRasters()) {
    f.add(uint64_t(rasters->density())).add(uint64_t(rasters->stats().uploaded));
  }
  if (ads) {
    for (const ShownBanner& b : ads->shownBanners()) f.add(uint64_t(b.position)).add(b.picture);
    const std::optional<std::string> full = ads->shownFullScreen();
    // The flag tells no full-screen ad from one whose picture path is empty.
    f.add(uint64_t(full.has_value()));
    if (full) f.add(*full);
    f.add(engine.texts().text(kAdMarkKey));
  }
  return f.value();
}

bool FramePainter::picturesOnTheWay() const {
  const ScreenRasters* rasters = renderer_.screenRasters();
  return rasters && rasters->stats().waiting > 0;
}

std::optional<Texture> paintOffscreen(Engine& engine, int width, int height, const AdScreen* ads,
                                      std::string& error) {
  // Declared before the SDL renderer so that it is destroyed after it; the renderer draws into
  // this surface.
  SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
            " picture: " + SDL_GetError();
    return std::nullopt;
  }
  SdlRendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
  if (!sdl) {
    error = std::string("no software renderer: ") + SDL_GetError();
    return std::nullopt;
  }
  std::optional<Texture> shot;
  {
    // The renderer's textures go before the SDL renderer that made them.
    SdlRenderer renderer(*sdl, false);
    FramePainter painter(renderer, engine.assets());
    painter.paint(engine, width, height, ads);
    std::vector<Rgba> rows(size_t(width) * size_t(height));
    // RGBA32 means the bytes run red, green, blue, alpha on any machine. The pitch of width * 4
    // relies on Rgba being four bytes with no gap between rows.
    if (SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), width * 4) != 0) {
      error = std::string("cannot read the picture back: ") + SDL_GetError();
      return std::nullopt;
    }
    // SDL returns the top row first, and the copy turns the rows over: with a height of 4, row 0
    // goes to row 3.
    std::vector<Rgba> pixels(rows.size());
    for (int y = 0; y < height; ++y)
      std::memcpy(&pixels[size_t(height - 1 - y) * width], &rows[size_t(y) * width], size_t(width) * sizeof(Rgba));
    shot.emplace(width, height);
    shot->setPixels(std::move(pixels));
  }
  return shot;
}

}  // namespace pimble
