#include "device/sdl/sdl_renderer.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/camera.h"
#include "device/sdl/sprite_placement.h"
#include "device/sdl/visible_copy.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_raster.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

void setDrawColor(SDL_Renderer& r, Color c) {
  SDL_SetRenderDrawColor(&r, channelToByte(c.r), channelToByte(c.g), channelToByte(c.b), channelToByte(c.a));
}

// The pixels drawing can reach now: the clip rectangle, else the whole target.
SDL_Rect visibleRect(SDL_Renderer& r) {
  SDL_Rect clip{};
  if (SDL_RenderIsClipEnabled(&r)) {
    SDL_RenderGetClipRect(&r, &clip);
    return clip;
  }
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(&r))
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else
    SDL_GetRendererOutputSize(&r, &w, &h);
  return {0, 0, w, h};
}

// A picture magnified at least this many pixels a texel on both axes, showing at most this many
// texels, is drawn as filled blocks of its texels' colours (the shade behind a dialog: a panel
// scaled 14 x 28 shows a few dozen of its texels over the whole screen). SDL's software
// renderer fills a blended rectangle about three times as fast as it scales a tinted copy, and
// neither the copy on the renderer nor a sharper raster of the picture is needed for blocks.
constexpr float kBlockPixels = 4;
constexpr int kMostBlockTexels = 4096;

// Where texel edge `i` of `texels` falls along a piece `length` pixels long.
float blockEdge(int i, int texels, float length) { return std::round(float(i) * length / float(texels)); }

}  // namespace

SDL_Rect clipRectFor(const Rect& v) {
  const int x0 = int(std::lround(v.x)), y0 = int(std::lround(v.y));
  const int x1 = int(std::lround(v.x + v.w)), y1 = int(std::lround(v.y + v.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, bool smooth)
    : renderer_(renderer), cache_(renderer, smooth), smooth_(smooth) {}

void SdlRenderer::drawView(Engine& engine, const Camera& camera, const Rect& viewport) {
  const std::vector<DrawItem> items = collectDrawList(engine, camera);
  fill(viewport, camera.backgroundColor);
  drawItems(items, camera.worldView(), viewport);
}

void SdlRenderer::drawScreen(std::span<const DrawItem> items, const Camera& camera, const Rect& frame, int width,
                             int height) {
  const Rect screen{0, 0, float(width), float(height)};
  fill(screen, camera.backgroundColor);
  drawItems(items, camera.screenView(width, height), screen, frame);
}

void SdlRenderer::drawItems(std::span<const DrawItem> items, const Rect& view, const Rect& viewport,
                            const Rect& frame) {
  if (!(view.w > 0 && view.h > 0)) return;
  const SDL_Rect whole = clipRectFor(viewport), framed = clipRectFor(frame);
  if (whole.w == 0 || whole.h == 0) return;
  const SDL_Rect* clip = nullptr;
  const Affine2 toScreen = screenFromWorld(view, viewport);
  for (const DrawItem& item : items) {
    if (!item.sprite || !item.sprite->texture) continue;
    const SDL_Rect* wanted = item.fillsScreen ? &whole : &framed;
    if (wanted != clip) SDL_RenderSetClipRect(&renderer_, clip = wanted);
    drawTexture(*item.sprite->texture, drawnTexels(item), toScreen * drawnTexelsToWorld(item), item.color, drawingScreen_);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

void SdlRenderer::drawPicture(Texture& picture, const Rect& where, Color tint) {
  const float w = float(picture.width()), h = float(picture.height());
  if (w <= 0 || h <= 0) return;
  // Texel (0, 0) is the picture's bottom-left corner.
  const Affine2 texelToScreen{where.w / w, 0, 0, -where.h / h, where.x, where.y + where.h};
  drawTexture(picture, {0, 0, w, h}, texelToScreen, tint, false);
}

void SdlRenderer::beginScreen(float screenPixelsPerUnit) {
  if (!rasters_) return;
  rasters_->setDensity(ScreenRasters::densityFor(screenPixelsPerUnit));
  rasters_->beginFrame();
  drawingScreen_ = true;
}

void SdlRenderer::endScreen() {
  if (!rasters_) return;
  drawingScreen_ = false;
  rasters_->endFrame();
}

void SdlRenderer::fill(const Rect& where, Color color) {
  const SDL_FRect r{where.x, where.y, where.w, where.h};
  setDrawColor(renderer_, color);
  SDL_SetRenderDrawBlendMode(&renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderFillRectF(&renderer_, &r);
}

void SdlRenderer::drawTexture(Texture& texture, const Rect& source, const Affine2& texelToScreen, Color tint,
                              bool atScreenDensity) {
  // The picture drawn: the screen's own raster of the texture's SVG when there is one, with
  // the source rectangle and placement carried over to its texels, else the texture itself.
  if (!smooth_ && drawBlocks(texture, source, texelToScreen, tint)) return;
  SDL_Texture* copy = nullptr;
  bool opaque = false;
  Rect src = source;
  Affine2 toScreen = texelToScreen;
  int copyHeight = texture.height();
  std::optional<ScreenRasters::Picture> raster;
  if (atScreenDensity && rasters_) raster = rasters_->find(texture);
  if (raster) {
    const float kx = float(raster->width) / float(texture.width()), ky = float(raster->height) / float(texture.height());
    src = {source.x * kx, source.y * ky, source.w * kx, source.h * ky};
    toScreen = texelToScreen * Affine2{1 / kx, 0, 0, 1 / ky, 0, 0};
    copy = raster->texture, opaque = raster->opaque, copyHeight = raster->height;
    // The engine's texture stood in until its raster came: neither its copy on the renderer
    // nor (where nothing but drawing needs them) its pixels are wanted now.
    if (raster->atDensity) {
      cache_.forget(texture);
      texture.forgetPixels();
    }
  } else {
    copy = cache_.get(texture);
    opaque = cache_.opaque(texture);
  }
  if (!copy) return;
  const ScreenPlacement p = placeOnScreen(toScreen, src.w, src.h);
  if (!(p.w > 0 && p.h > 0)) return;
  // The copy's rows run top first.
  const int left = int(std::lround(src.x)), bottom = int(std::lround(src.y));
  const int width = int(std::lround(src.w)), height = int(std::lround(src.h));
  const SDL_Rect srcRect{left, copyHeight - bottom - height, width, height};
  SDL_FRect dst{p.x, p.y, p.w, p.h};
  if (p.degrees == 0) {
    // Unturned sprites cover the pixels whose centres they cover, as in the engine's software
    // renderer; SDL's software renderer would otherwise cut the position and size down apart.
    const float x0 = std::round(p.x), y0 = std::round(p.y);
    dst = {x0, y0, std::round(p.x + p.w) - x0, std::round(p.y + p.h) - y0};
    if (dst.w <= 0 || dst.h <= 0) return;
  }
  const uint8_t alpha = channelToByte(tint.a);
  SDL_SetTextureColorMod(copy, channelToByte(tint.r), channelToByte(tint.g), channelToByte(tint.b));
  SDL_SetTextureAlphaMod(copy, alpha);
  // An opaque picture drawn fully opaque needs no blending, which the software renderer skips.
  SDL_SetTextureBlendMode(copy, alpha == 255 && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const int flip = (p.flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (p.flipVertical ? SDL_FLIP_VERTICAL : 0);
  if (p.degrees != 0 || smooth_) {
    // Filtered copies are scaled by the graphics device, which needs no cutting (and cut
    // pieces would show their seams).
    SDL_RenderCopyExF(&renderer_, copy, &srcRect, &dst, p.degrees, nullptr, SDL_RendererFlip(flip));
    return;
  }
  const VisibleCopy pieces = visibleCopy(srcRect, dst, visibleRect(renderer_), p.flipHorizontal, p.flipVertical);
  for (int i = 0; i < pieces.count; ++i)
    SDL_RenderCopyExF(&renderer_, copy, &pieces.pieces[size_t(i)].source, &pieces.pieces[size_t(i)].target, 0, nullptr,
                      SDL_RendererFlip(flip));
}

bool SdlRenderer::drawBlocks(Texture& texture, const Rect& source, const Affine2& texelToScreen, Color tint) {
  const ScreenPlacement p = placeOnScreen(texelToScreen, source.w, source.h);
  if (p.degrees != 0 || p.sheared || !(source.w > 0 && source.h > 0)) return false;
  if (p.w < kBlockPixels * source.w || p.h < kBlockPixels * source.h) return false;
  const int left = int(std::lround(source.x)), bottom = int(std::lround(source.y));
  const int width = int(std::lround(source.w)), height = int(std::lround(source.h));
  const int tw = texture.width(), th = texture.height();
  if (width <= 0 || height <= 0 || left < 0 || bottom < 0 || left + width > tw || bottom + height > th) return false;
  const float x0 = std::round(p.x), y0 = std::round(p.y);
  const SDL_FRect dst{x0, y0, std::round(p.x + p.w) - x0, std::round(p.y + p.h) - y0};
  if (dst.w <= 0 || dst.h <= 0) return true;
  const SDL_Rect srcRect{left, th - bottom - height, width, height};  // rows top first
  const VisibleCopy pieces = visibleCopy(srcRect, dst, visibleRect(renderer_), p.flipHorizontal, p.flipVertical);
  int texels = 0;
  for (int i = 0; i < pieces.count; ++i) texels += pieces.pieces[size_t(i)].source.w * pieces.pieces[size_t(i)].source.h;
  if (texels > kMostBlockTexels) return false;

  const std::vector<Rgba>& pixels = texture.pixels();
  if (pixels.size() < size_t(tw) * size_t(th)) return false;
  const uint8_t mr = channelToByte(tint.r), mg = channelToByte(tint.g), mb = channelToByte(tint.b), ma = channelToByte(tint.a);
  auto modulate = [](uint8_t c, uint8_t m) { return uint8_t(unsigned(c) * m / 255); };
  auto fillBlock = [&](Rgba c, float ax, float bx, float ay, float by) {
    const uint8_t alpha = modulate(c.a, ma);
    if (alpha == 0 || !(bx > ax) || !(by > ay)) return;
    SDL_SetRenderDrawColor(&renderer_, modulate(c.r, mr), modulate(c.g, mg), modulate(c.b, mb), alpha);
    SDL_SetRenderDrawBlendMode(&renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect r{ax, ay, bx - ax, by - ay};
    SDL_RenderFillRectF(&renderer_, &r);
  };
  for (int i = 0; i < pieces.count; ++i) {
    const CopyPiece& piece = pieces.pieces[size_t(i)];
    const SDL_Rect& s = piece.source;
    const SDL_FRect& t = piece.target;
    // The span of pixels texel `k` of the piece covers along an axis, mirrored as SDL flips.
    auto span = [](int k, int count, float from, float length, bool mirrored) {
      const float a = blockEdge(k, count, length), b = blockEdge(k + 1, count, length);
      return mirrored ? std::pair{from + length - b, from + length - a} : std::pair{from + a, from + b};
    };
    for (int row = 0; row < s.h; ++row) {
      const auto [ay, by] = span(row, s.h, t.y, t.h, p.flipVertical);
      const Rgba* line = pixels.data() + size_t(th - 1 - (s.y + row)) * size_t(tw) + size_t(s.x);
      // Runs of one colour along the row go as one block.
      for (int run = 0; run < s.w;) {
        int end = run + 1;
        while (end < s.w && line[end] == line[run]) ++end;
        const auto [ax, bx] = p.flipHorizontal ? std::pair{span(end - 1, s.w, t.x, t.w, true).first, span(run, s.w, t.x, t.w, true).second}
                                               : std::pair{span(run, s.w, t.x, t.w, false).first, span(end - 1, s.w, t.x, t.w, false).second};
        fillBlock(line[run], ax, bx, ay, by);
        run = end;
      }
    }
  }
  return true;
}

void SdlRenderer::renderCamera(Engine& engine, const Camera& camera, Texture& target) {
  const int w = target.width(), h = target.height();
  if (w <= 0 || h <= 0) return;
  if (!target_ || targetWidth_ != w || targetHeight_ != h) {
    target_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    targetWidth_ = target_ ? w : 0, targetHeight_ = target_ ? h : 0;
    if (!target_) return;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
  if (SDL_SetRenderTarget(&renderer_, target_.get()) != 0) return;
  drawView(engine, camera, {0, 0, float(w), float(h)});
  std::vector<Rgba> rows(size_t(w) * size_t(h));
  const bool read = SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4) == 0;
  SDL_SetRenderTarget(&renderer_, previous);
  if (!read) return;
  // Read back top row first; the texture keeps the bottom row first.
  std::vector<Rgba> pixels(rows.size());
  for (int y = 0; y < h; ++y) std::memcpy(&pixels[size_t(h - 1 - y) * w], &rows[size_t(y) * w], size_t(w) * sizeof(Rgba));
  target.setPixels(std::move(pixels));
  target.apply();
}

}  // namespace pimble
