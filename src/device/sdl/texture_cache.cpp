#include "device/sdl/texture_cache.h"

#include <algorithm>

#include "engine/media/texture.h"

namespace pimble {

SdlTextureCache::SdlTextureCache(SDL_Renderer& renderer, bool smooth) : renderer_(renderer), smooth_(smooth) {}

SDL_Texture* SdlTextureCache::get(Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
  Entry& entry = entries_[&texture];
  entry.drawnInFrame = frame_;
  if (!entry.copy || entry.life.expired()) {
    if (!create(texture, entry)) {
      entries_.erase(&texture);
      return nullptr;
    }
    return entry.copy.get();
  }
  if (entry.version != texture.version()) {
    entry.version = texture.version();
    if (const std::optional<DirtyRect> dirty = texture.takeDirtyRect()) {
      upload(texture, entry, dirty->x, dirty->y, dirty->width, dirty->height);
      ++stats_.partialUploads;
    }
  }
  return entry.copy.get();
}

bool SdlTextureCache::opaque(const Texture& texture) const {
  const auto it = entries_.find(&texture);
  return it != entries_.end() && it->second.opaque;
}

void SdlTextureCache::dropUnused() {
  // A texture that lives on (the asset library keeps pictures a while) but nothing has
  // drawn for a while, such as one the screen's own raster now stands in for, gives its copy
  // back; drawing it again uploads it again.
  std::erase_if(entries_, [this](const auto& item) {
    return item.second.life.expired() || frame_ - item.second.drawnInFrame > kIdleFrames;
  });
  ++frame_;
}

bool SdlTextureCache::create(Texture& texture, Entry& entry) {
  // ARGB8888 is what SDL's software renderer draws into, which lets it take its fast blits;
  // the accelerated renderers take it as it is too.
  entry.copy.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     texture.width(), texture.height()));
  if (!entry.copy) return false;
  SDL_SetTextureBlendMode(entry.copy.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.copy.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  entry.life = texture.lifeToken().watch();
  entry.version = texture.version();
  // Everything goes up now, so whatever was pending is covered.
  texture.takeDirtyRect();
  entry.opaque = true;  // until the upload finds a texel that is not
  ++stats_.created;
  ++stats_.fullUploads;
  return upload(texture, entry, 0, 0, texture.width(), texture.height());
}

bool SdlTextureCache::upload(const Texture& texture, Entry& entry, int x0, int y0, int width, int height) {
  const int tw = texture.width(), th = texture.height();
  x0 = std::clamp(x0, 0, tw), y0 = std::clamp(y0, 0, th);
  width = std::clamp(width, 0, tw - x0), height = std::clamp(height, 0, th - y0);
  if (width == 0 || height == 0) return true;
  // The copy keeps SDL's order, top row first, so plain unturned sprites take the renderers'
  // fastest path; the engine's rows are bottom first.
  const SDL_Rect area{x0, th - y0 - height, width, height};
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(entry.copy.get(), &area, &locked, &pitch) != 0) return false;
  const Rgba* source = texture.pixels().data();
  auto* out = static_cast<uint8_t*>(locked);
  bool opaque = entry.opaque;
  for (int row = 0; row < height; ++row) {
    const Rgba* line = source + size_t(y0 + height - 1 - row) * tw + x0;
    auto* target = reinterpret_cast<uint32_t*>(out + size_t(row) * pitch);
    uint8_t alphas = 255;
    for (int x = 0; x < width; ++x) {
      const Rgba p = line[x];
      target[x] = uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
      alphas &= p.a;
    }
    opaque = opaque && alphas == 255;
  }
  SDL_UnlockTexture(entry.copy.get());
  entry.opaque = opaque;
  stats_.pixelsUploaded += int64_t(width) * height;
  return true;
}

}  // namespace pimble
