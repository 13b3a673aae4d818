/*
 * Measures lines of text and draws them into textures with SDL_ttf. openTtfFont() starts the
 * library if needed and tries the file before handing out a face; the face then gets its font for
 * each call from at(), which opens the file once per pixel size and keeps it. Drawing gathers the
 * glyphs' alpha in a buffer with the top row first, then tints it and turns it over into the
 * texture.
 */
#include "device/sdl/ttf_font.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/assets/asset_library.h"
#include "engine/media/font.h"
#include "device/sdl/sdl_ptr.h"
#include "engine/render/sprite_raster.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using TtfFontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// Largest size opened, so a runaway size fails instead of building enormous glyphs.
constexpr int kMaxPixelSize = 1000;

class TtfFace final : public FontFace {
 public:
  explicit TtfFace(std::string file) : file_(std::move(file)) {}

  // Size 16 only proves that the file opens; the font stays in sizes_ for later calls at that
  // size.
  bool open(std::string& error) { return at(16, error) != nullptr; }

  int lineWidth(const std::string& line, int pixelSize) override {
    std::string ignored;
    TTF_Font* font = at(pixelSize, ignored);
    int w = 0, h = 0;
    // An empty line, a font that does not open and a failed measurement all give width 0.
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  int lineHeight(int pixelSize) override {
    std::string ignored;
    TTF_Font* font = at(pixelSize, ignored);
    return font ? TTF_FontLineSkip(font) : 0;
  }

  std::shared_ptr<Texture> draw(const std::vector<std::string>& lines, int pixelSize, int align, int width,
                                Color colour, std::string& error) override {
    TTF_Font* font = at(pixelSize, error);
    if (!font) return nullptr;
    const int skip = TTF_FontLineSkip(font);
    // Multiplied in 64 bits, so a huge number of lines meets the limit below instead of
    // overflowing an int.
    const int64_t tall = int64_t(lines.size()) * skip;
    if (width > kMaxTextSide || tall > kMaxTextSide) {
      error = "the words would need a picture over " + std::to_string(kMaxTextSide) + " pixels a side";
      return nullptr;
    }
    // No lines or no width still gives a texture of at least one pixel a side, fully transparent
    // where nothing is drawn.
    const int height = std::max(1, int(tall));
    width = std::max(1, width);
    std::vector<uint8_t> coverage(size_t(width) * size_t(height), 0);  // top row first
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      // Drawn in white because only the alpha is read; the real colour goes in at the end.
      SdlSurfacePtr glyphs(TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255}));
      // RGBA32 fixes the byte order in memory as R, G, B, A on every platform, which is why the
      // alpha is at x * 4 + 3 below.
      if (glyphs) glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
      if (!glyphs || SDL_LockSurface(glyphs.get()) != 0) {
        error = std::string("cannot draw the words: ") + TTF_GetError();
        return nullptr;
      }
      const int left = align == 0 ? 0 : align == 2 ? width - glyphs->w : (width - glyphs->w) / 2;
      const int top = int(i) * skip;
      for (int y = 0; y < glyphs->h && top + y < height; ++y) {
        const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + size_t(y) * glyphs->pitch;
        for (int x = std::max(0, -left); x < glyphs->w && left + x < width; ++x) {
          uint8_t& c = coverage[size_t(top + y) * width + size_t(left + x)];
          c = std::max(c, row[x * 4 + 3]);  // lines may touch: the stronger ink wins
        }
      }
      SDL_UnlockSurface(glyphs.get());
    }
    // Every pixel gets the ink colour, even where its alpha is 0, so linear filtering does not
    // darken the glyph edges.
    const Rgba ink{channelToByte(colour.r), channelToByte(colour.g), channelToByte(colour.b), 0};
    const float alpha = std::clamp(colour.a, 0.f, 1.f);
    std::vector<Rgba> pixels(coverage.size());
    for (int y = 0; y < height; ++y)  // the engine keeps the bottom row first
      for (int x = 0; x < width; ++x) {
        Rgba p = ink;
        // With a height of 40, row 0 of the texture reads coverage row 39. Coverage 128 at alpha
        // 0.5 becomes 64.
        p.a = uint8_t(std::lround(coverage[size_t(height - 1 - y) * width + x] * alpha));
        pixels[size_t(y) * width + x] = p;
      }
    auto texture = std::make_shared<Texture>(width, height);
    texture->setPixels(std::move(pixels));
    texture->takeDirtyRect();  // a fresh picture is uploaded whole when the renderer first sees it
    return texture;
  }

 private:
  TTF_Font* at(int pixelSize, std::string& error) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The lookup adds an empty slot for a new size. A failed open erases it again, so `slot` must
    // not be used after that.
    TtfFontPtr& slot = sizes_[pixelSize];
    if (!slot) slot.reset(TTF_OpenFont(file_.c_str(), pixelSize));
    if (!slot) {
      error = TTF_GetError();
      sizes_.erase(pixelSize);
      return nullptr;
    }
    return slot.get();
  }

  std::string file_;
  std::map<int, TtfFontPtr> sizes_;  // each size keeps its own glyph cache
};

}  // namespace

std::shared_ptr<FontFace> openTtfFont(const std::string& file, std::string& error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("SDL_ttf does not start: ") + TTF_GetError();
    return nullptr;
  }
  auto face = std::make_shared<TtfFace>(file);
  if (!face->open(error)) return nullptr;
  return face;
}

void addTtfFonts(AssetLibrary& assets) { assets.setFontLoader(openTtfFont); }

}  // namespace pimble
