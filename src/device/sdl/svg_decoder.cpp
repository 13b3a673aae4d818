#include "device/sdl/svg_decoder.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "engine/assets/asset_library.h"
#include "engine/core/decimal_text.h"
#include "device/sdl/picture_cache.h"
#include "device/sdl/sdl_ptr.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

struct Size {
  float width = 0, height = 0;
};

// "600", "600px", "10mm" as pixels at 96 per inch, as nanosvg reads them; relative units (%,
// em) give none, and the view box decides.
std::optional<float> pixelLength(const char* text) {
  if (!text || !*text) return std::nullopt;
  const char* end = text + std::strlen(text);
  float value = 0;
  auto [rest, ec] = readDecimal(text, end, value);
  if (ec != std::errc() || !(value > 0) || !std::isfinite(value)) return std::nullopt;
  const std::string unit(rest, end);
  struct Unit {
    const char* name;
    float pixels;
  };
  static constexpr Unit kUnits[] = {{"", 1},          {"px", 1},     {"pt", 96.f / 72}, {"pc", 16},
                                    {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}};
  for (const Unit& u : kUnits)
    if (unit == u.name) return value * u.pixels;
  return std::nullopt;
}

std::optional<Size> viewBoxSize(const char* text) {
  if (!text) return std::nullopt;
  float v[4];
  const char* p = text;
  const char* end = text + std::strlen(text);
  for (float& n : v) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    auto [next, ec] = readDecimal(p, end, n);
    if (ec != std::errc() || !std::isfinite(n)) return std::nullopt;
    p = next;
  }
  if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
  return Size{v[2], v[3]};
}

// The size nanosvg gives the picture: width and height, else the view box.
std::optional<Size> naturalSize(const std::string& content, std::string& error) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(content.data(), content.size());
  if (!parsed) {
    error = std::string("not readable as SVG: ") + parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node svg = doc.child("svg");
  if (!svg) {
    error = "not an SVG picture (no <svg> root)";
    return std::nullopt;
  }
  const auto w = pixelLength(svg.attribute("width").value());
  const auto h = pixelLength(svg.attribute("height").value());
  if (w && h) return Size{*w, *h};
  if (auto box = viewBoxSize(svg.attribute("viewBox").value())) return box;
  error = "the SVG picture has no size in pixels (width and height, or a viewBox)";
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Texture> textureFromSurface(SDL_Surface& surface) {
  SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return nullptr;
  const int w = rgba->w, h = rgba->h;
  std::vector<Rgba> pixels(size_t(w) * size_t(h));
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  // SDL keeps the top row first; the engine keeps the bottom row first.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels[size_t(h - 1 - y) * w], bytes + size_t(y) * rgba->pitch, size_t(w) * sizeof(Rgba));
  SDL_UnlockSurface(rgba.get());
  auto texture = std::make_shared<Texture>(w, h);
  texture->setPixels(std::move(pixels));
  // A fresh picture has nothing pending: the renderer uploads it whole when it first sees it.
  texture->takeDirtyRect();
  return texture;
}

std::shared_ptr<Texture> decodeSvgFile(const std::string& file, float pixelsPerUnit, std::string& error,
                                       const PictureCache* cache) {
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    error = "pixels per unit must be a positive number";
    return nullptr;
  }
  std::string content;
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = "cannot open: " + std::string(std::strerror(errno));
      return nullptr;
    }
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      error = "cannot read the file";
      return nullptr;
    }
  }
  const std::optional<Size> natural = naturalSize(content, error);
  if (!natural) return nullptr;
  const float scale = pixelsPerUnit / 100.f;
  // Whole pixels, not counting the last bit of rounding noise as one more.
  const double w = std::ceil(double(natural->width) * scale - 1e-3), h = std::ceil(double(natural->height) * scale - 1e-3);
  if (w > kMaxSvgSide || h > kMaxSvgSide) {
    error = "the SVG picture would be " + std::to_string(int64_t(w)) + "x" + std::to_string(int64_t(h)) +
            " pixels, over the limit of " + std::to_string(kMaxSvgSide);
    return nullptr;
  }
  if (content.size() > size_t(std::numeric_limits<int>::max())) {
    error = "the SVG file is too large";
    return nullptr;
  }
  const int width = std::max(1, int(w)), height = std::max(1, int(h));
  if (cache)
    if (std::shared_ptr<Texture> kept = cache->load(content, width, height)) return kept;
  SdlRWopsPtr rw(SDL_RWFromConstMem(content.data(), int(content.size())));
  if (!rw) {
    error = std::string("cannot open: ") + SDL_GetError();
    return nullptr;
  }
  SdlSurfacePtr surface(IMG_LoadSizedSVG_RW(rw.get(), width, height));
  if (!surface) {
    error = std::string("cannot rasterise: ") + IMG_GetError();
    return nullptr;
  }
  std::shared_ptr<Texture> texture = textureFromSurface(*surface);
  if (!texture) {
    error = std::string("cannot convert the picture: ") + SDL_GetError();
    return nullptr;
  }
  if (cache) cache->store(content, *texture);
  return texture;
}

void addSvgDecoder(AssetLibrary& assets, std::shared_ptr<const PictureCache> cache) {
  assets.setImageDecoder("svg", [cache](const std::string& file, float pixelsPerUnit) {
    std::string ignored;  // the library reports its own one-line error for a null result
    return decodeSvgFile(file, pixelsPerUnit, ignored, cache.get());
  });
}

}  // namespace pimble
