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

// The surface's top-left `width` × `height` pixels in the engine's order (RGBA8, bottom row
// first; transparent where the surface is smaller), or nullopt when SDL cannot convert it.
std::optional<std::vector<Rgba>> pixelsFromSurface(SDL_Surface& surface, int width, int height) {
  // A surface already in the engine's byte order (SDL_image's SVG pictures are) is read as it
  // is: a converted copy of a large picture costs as much memory again.
  SdlSurfacePtr converted;
  SDL_Surface* rgba = &surface;
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    rgba = converted.get();
  }
  if (!rgba || SDL_LockSurface(rgba) != 0) return std::nullopt;
  const int w = std::min(width, rgba->w), h = std::min(height, rgba->h);
  std::vector<Rgba> pixels(size_t(width) * size_t(height));
  const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
  // SDL keeps the top row first; the engine keeps the bottom row first.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels[size_t(height - 1 - y) * width], bytes + size_t(y) * rgba->pitch, size_t(w) * sizeof(Rgba));
  SDL_UnlockSurface(rgba);
  return pixels;
}

// An SVG file read and measured: its bytes, the size asked of SDL_image at the density, and
// the picture's size: what SDL_image makes of that (it scales by the smaller of the two
// ratios in single precision and rounds up, which can add a row or a column). Its parser may
// round the file's lengths a last bit differently; the picture is then cut or padded to this
// size, so its size never depends on rasterising it.
struct SvgSource {
  std::string content;
  int askedWidth = 0, askedHeight = 0;
  int width = 0, height = 0;
};

std::optional<SvgSource> readSvg(const std::string& file, float pixelsPerUnit, std::string& error) {
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    error = "pixels per unit must be a positive number";
    return std::nullopt;
  }
  SvgSource source;
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error = "cannot open: " + std::string(std::strerror(errno));
      return std::nullopt;
    }
    source.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      error = "cannot read the file";
      return std::nullopt;
    }
  }
  const std::optional<Size> natural = naturalSize(source.content, error);
  if (!natural) return std::nullopt;
  const float scale = pixelsPerUnit / 100.f;
  // Whole pixels, not counting the last bit of rounding noise as one more.
  const double w = std::ceil(double(natural->width) * scale - 1e-3), h = std::ceil(double(natural->height) * scale - 1e-3);
  if (w > kMaxSvgSide || h > kMaxSvgSide) {
    error = "the SVG picture would be " + std::to_string(int64_t(w)) + "x" + std::to_string(int64_t(h)) +
            " pixels, over the limit of " + std::to_string(kMaxSvgSide);
    return std::nullopt;
  }
  if (source.content.size() > size_t(std::numeric_limits<int>::max())) {
    error = "the SVG file is too large";
    return std::nullopt;
  }
  source.askedWidth = std::max(1, int(w)), source.askedHeight = std::max(1, int(h));
  const float fit = std::min(float(source.askedWidth) / natural->width, float(source.askedHeight) / natural->height);
  source.width = std::max(1, int(std::ceil(natural->width * fit)));
  source.height = std::max(1, int(std::ceil(natural->height * fit)));
  return source;
}

// The picture's pixels (source.width × source.height, bottom row first), from the cache when
// it has them.
std::optional<std::vector<Rgba>> rasterise(const SvgSource& source, std::string& error, const PictureCache* cache) {
  if (cache)
    if (std::optional<std::vector<Rgba>> kept = cache->loadPixels(source.content, source.width, source.height)) return kept;
  SdlRWopsPtr rw(SDL_RWFromConstMem(source.content.data(), int(source.content.size())));
  if (!rw) {
    error = std::string("cannot open: ") + SDL_GetError();
    return std::nullopt;
  }
  std::optional<std::vector<Rgba>> pixels;
  {
    SdlSurfacePtr surface(IMG_LoadSizedSVG_RW(rw.get(), source.askedWidth, source.askedHeight));
    if (!surface) {
      error = std::string("cannot rasterise: ") + IMG_GetError();
      return std::nullopt;
    }
    pixels = pixelsFromSurface(*surface, source.width, source.height);
  }
  if (!pixels) {
    error = std::string("cannot convert the picture: ") + SDL_GetError();
    return std::nullopt;
  }
  if (cache) cache->storePixels(source.content, source.width, source.height, *pixels);
  return pixels;
}

}  // namespace

std::shared_ptr<Texture> textureFromSurface(SDL_Surface& surface) {
  std::optional<std::vector<Rgba>> pixels = pixelsFromSurface(surface, surface.w, surface.h);
  // A fresh picture has nothing pending: the renderer uploads it whole when it first sees it.
  return pixels ? std::make_shared<Texture>(surface.w, surface.h, std::move(*pixels)) : nullptr;
}

std::shared_ptr<Texture> decodeSvgFile(const std::string& file, float pixelsPerUnit, std::string& error,
                                       const PictureCache* cache) {
  std::optional<SvgSource> source = readSvg(file, pixelsPerUnit, error);
  if (!source) return nullptr;
  std::optional<std::vector<Rgba>> pixels = rasterise(*source, error, cache);
  if (!pixels) return nullptr;
  return std::make_shared<Texture>(source->width, source->height, std::move(*pixels));
}

std::shared_ptr<Texture> svgPictureLater(const std::string& file, float pixelsPerUnit, std::string& error,
                                         std::shared_ptr<const PictureCache> cache, MadeSvgPixels made) {
  std::optional<SvgSource> source = readSvg(file, pixelsPerUnit, error);
  if (!source) return nullptr;
  const int width = source->width, height = source->height;
  return std::make_shared<Texture>(width, height, [source = std::move(*source), cache = std::move(cache), made = std::move(made)] {
    std::string ignored;  // a picture that cannot be rasterised stays transparent
    std::vector<Rgba> pixels = rasterise(source, ignored, cache.get()).value_or(std::vector<Rgba>{});
    if (made) made(pixels);
    return pixels;
  });
}

void addSvgDecoder(AssetLibrary& assets, std::shared_ptr<const PictureCache> cache) {
  assets.setImageDecoder("svg", [cache](const std::string& file, float pixelsPerUnit) {
    std::string ignored;  // the library reports its own one-line error for a null result
    return svgPictureLater(file, pixelsPerUnit, ignored, cache);
  });
}

}  // namespace pimble
