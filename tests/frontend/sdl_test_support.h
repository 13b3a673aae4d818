#pragma once
// Helpers for the front end's tests: SDL's software renderer on a plain surface (no display),
// solid pictures, and temporary folders.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <SDL.h>

#include "device/sdl/sdl_ptr.h"
#include "engine/media/texture.h"

namespace pimble::testing {

inline std::shared_ptr<Texture> solidTexture(int w, int h, Rgba color) {
  auto t = std::make_shared<Texture>(w, h);
  t->setPixels(std::vector<Rgba>(size_t(w) * size_t(h), color));
  t->takeDirtyRect();
  return t;
}

// A `width` × `height` screen drawn by SDL's software renderer, as the window's fallback and the
// headless screenshot draw.
struct SoftwareScreen {
  SdlSurfacePtr surface;
  SdlRendererPtr renderer;

  SoftwareScreen(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {}
  bool ok() const { return surface && renderer; }
  int width() const { return surface->w; }
  int height() const { return surface->h; }
  // The pixel at (x, y) from the top-left, as drawn so far.
  Rgba at(int x, int y) const {
    SDL_RenderFlush(renderer.get());
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
    Uint32 value;
    std::memcpy(&value, row + size_t(x) * 4, 4);
    Rgba p;
    SDL_GetRGBA(value, surface->format, &p.r, &p.g, &p.b, &p.a);
    return p;
  }
};

inline bool near(Rgba a, Rgba b, int tolerance = 2) {
  auto close = [&](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::string describe(Rgba p) {
  std::string s = "(";
  for (int v : {p.r, p.g, p.b}) s.append(std::to_string(v)).append(", ");
  return s.append(std::to_string(p.a)).append(")");
}

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device seed;
    path = std::filesystem::temp_directory_path() / ("pimble-frontend-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string file(const std::string& relative) const { return (path / relative).string(); }
  void write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((path / relative).parent_path());
    FILE* f = std::fopen(file(relative).c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
};

}  // namespace pimble::testing
