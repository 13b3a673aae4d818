#pragma once
// The renderer's copies of the engine's textures. Each texture is uploaded whole when first
// drawn; afterwards only when its version moves, and then only the rectangle that changed.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <SDL.h>

#include "device/sdl/sdl_ptr.h"

namespace pimble {

class Texture;

class SdlTextureCache {
 public:
  struct Stats {
    int created = 0;
    int fullUploads = 0;
    int partialUploads = 0;
    int64_t pixelsUploaded = 0;
  };

  // `smooth`: linear filtering when scaled (accelerated renderers); otherwise nearest texel.
  SdlTextureCache(SDL_Renderer& renderer, bool smooth);

  // The up-to-date copy of `texture`; null when it is empty or the renderer refuses its size.
  SDL_Texture* get(Texture& texture);
  // True when every texel of the copy is opaque, so it may be drawn without blending.
  bool opaque(const Texture& texture) const;
  // Lets go of the copy of `texture`, which something else now stands in for on screen (the
  // screen's own raster of its picture); drawing it again uploads it again.
  void forget(const Texture& texture) { entries_.erase(&texture); }
  // Called once a frame drawn: releases copies whose texture no longer exists, or that no frame
  // of the last kIdleFrames drew.
  void dropUnused();
  static constexpr uint64_t kIdleFrames = 300;

  size_t size() const { return entries_.size(); }
  const Stats& stats() const { return stats_; }

 private:
  struct Entry {
    std::weak_ptr<void> life;  // the texture's life token: expired means the address is stale
    SdlTexturePtr copy;
    uint64_t version = 0;
    bool opaque = false;
    uint64_t drawnInFrame = 0;
  };
  bool create(Texture& texture, Entry& entry);
  // Copies rows y0..y0+height-1 (engine rows, bottom first) of columns x0.. into the copy.
  bool upload(const Texture& texture, Entry& entry, int x0, int y0, int width, int height);

  SDL_Renderer& renderer_;
  bool smooth_;
  std::unordered_map<const Texture*, Entry> entries_;
  Stats stats_;
  uint64_t frame_ = 0;
};

}  // namespace pimble
