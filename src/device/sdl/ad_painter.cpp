/*
 * Draws the ads over a finished game frame: banner strips first, then an open full-screen ad on
 * top of them. Each picture path is loaded at most once and each word mark is kept by word and
 * size, so repeated paints reuse the same textures. An ad whose picture is empty or will not load
 * gets a plain coloured card instead. Rectangles come from ad_layout, which the touch routing uses
 * too, so what is drawn and what takes a press stay in step.
 */
#include "device/sdl/ad_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/media/font.h"
#include "engine/ui/text_label.h"
#include "device/sdl/ad_layout.h"
#include "device/sdl/ad_screen.h"
#include "device/sdl/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

constexpr Color kBannerCard{1.f, 0.914f, 0.541f, 1.f};     // sunny
constexpr Color kFullScreenCard{0.741f, 0.906f, 1.f, 1.f};  // sky
constexpr Color kBehindFullScreen{0.1f, 0.08f, 0.12f, 0.92f};
constexpr Color kBannerBacking{1, 1, 1, 1};
constexpr Color kMarkRim{0.42f, 0.29f, 0.227f, 1};  // the art's outline brown
constexpr Color kMarkTag{1, 1, 1, 1};

// Distance from p to the segment a-b.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  // t is the foot of the perpendicular from p, as a fraction of the way from a to b. Clamping it
  // measures points beyond an end to that end, which rounds the stroke's tips. a and b must
  // differ, or this divides by zero.
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Coverage of a pixel by a shape whose edge is `distance` away (negative inside): one pixel of
// smoothing.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

}  // namespace

std::shared_ptr<Texture> makeCloseIcon(int size) {
  // At 8 pixels the radius below is still 3; much smaller sizes would bring it to zero or less.
  size = std::max(size, 8);
  auto icon = std::make_shared<Texture>(size, size);
  std::vector<Rgba> pixels(size_t(size) * size);
  // The radius stops one pixel short of the picture's edge, leaving room for the smoothed rim. At
  // size 128 the centre is 64, the radius 63 and the ring 7.68 wide.
  const float c = size * 0.5f, radius = size * 0.5f - 1, ring = size * 0.06f;
  const float arm = size * 0.2f, stroke = size * 0.07f;
  const Rgba brown{0x6B, 0x4A, 0x3A, 255};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float fromCentre = std::hypot(px - c, py - c);
      const float disc = coverage(fromCentre - radius);
      if (disc <= 0) continue;
      const float cross = std::max(coverage(segmentDistance(px, py, c - arm, c - arm, c + arm, c + arm) - stroke),
                                   coverage(segmentDistance(px, py, c - arm, c + arm, c + arm, c - arm) - stroke));
      // The ring's middle line lies half its width inside the radius, so its outer edge meets the
      // disc's: at size 128 it runs from 55.32 to 63 pixels out.
      const float band = coverage(std::abs(fromCentre - (radius - ring * 0.5f)) - ring * 0.5f);
      const float ink = std::max(cross, band);
      // Blends from white at ink 0 to the brown at ink 1: for red, 0x6B is 107, so half ink gives
      // 181.
      auto mix = [&](uint8_t dark) { return uint8_t(std::lround(255 + (dark - 255) * ink)); };
      pixels[size_t(y) * size + x] = {mix(brown.r), mix(brown.g), mix(brown.b), uint8_t(std::lround(255 * disc))};
    }
  icon->setPixels(std::move(pixels));
  icon->takeDirtyRect();
  return icon;
}

AdPainter::AdPainter(AssetLibrary* assets) : assets_(assets), closeIcon_(makeCloseIcon(128)) {}

AdPainter::~AdPainter() = default;

// The pointer is borrowed: pictures_ owns the texture and no entry is ever erased, so it lasts as
// long as the painter. Null tells the caller to draw a card.
Texture* AdPainter::picture(const std::string& path) {
  if (path.empty() || !assets_ || failed_.count(path)) return nullptr;
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
  std::string error;
  std::shared_ptr<Texture> t = assets_->texture(path, Sprite::kPixelsPerUnit, error);
  if (!t) failed_[path] = true;
  else pictures_[path] = t;  // the few house pictures stay while the painter does
  return t.get();
}

Rect AdPainter::markRect(const Rect& ad, bool banner) {
  // A third of the strip's height on a banner; on the full-screen ad as tall as on a banner of
  // its width, at its top left, clear of the close button at the top right.
  const float h = std::max(8.f, banner ? ad.h * 0.34f : ad.w * 0.055f);
  // On a banner 600 by 100 the mark is 34 tall and 81.6 wide, 10.2 in from the left and 33 down.
  return {ad.x + h * 0.3f, banner ? ad.y + (ad.h - h) * 0.5f : ad.y + h * 0.4f, h * 2.4f, h};
}

void AdPainter::paintMark(SdlRenderer& r, const Rect& where, const std::string& word) {
  if (word.empty() || !assets_) return;
  const int size = std::max(6, int(std::lround(where.h * 0.62f)));
  // A reference into the map, so assigning to it below stores the texture. If the font or the
  // drawing fails the entry stays null, and the next paint tries again, unlike a failed picture.
  std::shared_ptr<Texture>& shown = marks_[{word, size}];
  if (!shown) {
    std::string error;
    std::shared_ptr<FontFace> font = assets_->font(TextLabel::kFont, error);
    if (!font) return;
    shown = font->draw({word}, size, 1, font->lineWidth(word, size), kMarkRim, error);
    if (!shown) return;
  }
  // The tag grows with a long word ("Anuncio") rather than squeezing it.
  const float pad = where.h * 0.3f;
  // With a height of 34 the pad is 10.2: a word 70 pixels wide widens the tag from 81.6 to 90.4,
  // while one of 30 leaves it alone.
  const Rect tag{where.x, where.y, std::max(where.w, float(shown->width()) + 2 * pad), where.h};
  const float rim = std::max(1.f, where.h * 0.07f);
  r.fill(tag, kMarkRim);
  r.fill({tag.x + rim, tag.y + rim, tag.w - 2 * rim, tag.h - 2 * rim}, kMarkTag);
  r.drawPicture(*shown, fitInside(tag, float(shown->width()), float(shown->height())));
}

void AdPainter::paint(SdlRenderer& r, const AdScreen& ads, const Rect& viewport, const Rect& screen,
                      const std::string& mark) {
  for (const ShownBanner& banner : ads.shownBanners()) {
    const Rect strip = bannerRect(viewport, banner.position);
    if (Texture* p = picture(banner.picture)) {
      r.fill(strip, kBannerBacking);
      r.drawPicture(*p, fitInside(strip, float(p->width()), float(p->height())));
    } else {
      r.fill(strip, kBannerCard);
    }
    paintMark(r, markRect(strip, true), mark);
  }
  const std::optional<std::string> fullScreen = ads.shownFullScreen();
  if (!fullScreen) return;
  // Covers the whole screen and comes after the banners, so they are darkened as well.
  r.fill(screen, kBehindFullScreen);
  Rect card = fitInside(viewport, 6, 10);
  if (Texture* p = picture(*fullScreen)) {
    card = fitInside(viewport, float(p->width()), float(p->height()));
    r.drawPicture(*p, card);
  } else {
    r.fill(card, kFullScreenCard);
  }
  paintMark(r, markRect(card, false), mark);
  // Drawn last so no picture can cover it, and placed by the viewport rather than the card,
  // because closeButtonHitRect is worked out from the viewport too.
  r.drawPicture(*closeIcon_, closeButtonRect(viewport));
}

}  // namespace pimble
