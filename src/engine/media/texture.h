#pragma once
// A CPU-side RGBA8 picture the game draws into and the renderer mirrors on the GPU.
// Row 0 is the bottom row, matching the game's y-up coordinates.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/handle.h"

namespace pimble {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
};

// Pixels changed since the renderer last looked; x, y count from the bottom-left corner.
struct DirtyRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const DirtyRect&) const = default;
};

class Texture {
 public:
  // Negative sizes are taken as 0. Every pixel starts transparent black.
  Texture(int width, int height);
  // A picture made elsewhere (a decoder's): `pixels` holds width × height pixels, bottom row
  // first (a vector of any other size leaves it transparent black). Taken without a copy.
  Texture(int width, int height, std::vector<Rgba> pixels);

  // A picture whose pixels are made the first time anything reads or writes them, on whichever
  // thread that is (or ahead of need, by makePixels()): a scene's pictures cost neither time nor
  // memory until something draws or reads them. `make` returns width × height pixels, bottom
  // row first (anything else leaves it transparent black); it runs once.
  using MakePixels = std::function<std::vector<Rgba>()>;
  Texture(int width, int height, MakePixels make);
  // A copy or a move makes the pixels first, and holds them as they are.
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  ~Texture();

  // False only for a picture made later whose pixels nothing has needed yet.
  bool pixelsMade() const { return !later_ || later_->made.load(std::memory_order_acquire); }
  // Makes the pixels now if they are still to be made; safe from any thread.
  void makePixels() const;
  // For a picture made later that the game has never written to: lets its pixels go, to be
  // made again should anything need them (a window drawing its own raster of the picture has
  // no use for them). A picture made again after that keeps its pixels for good, so one that is
  // read now and then is not made over and over. False when it keeps them. Game thread only.
  bool forgetPixels();

  int width() const { return width_; }
  int height() const { return height_; }

  // Coordinates outside the texture are clamped to the nearest edge pixel.
  Rgba getPixel(int x, int y) const;
  // Coordinates outside the texture are ignored.
  void setPixel(int x, int y, Rgba color);

  // Row-major, starting with the bottom row: index y * width() + x.
  const std::vector<Rgba>& pixels() const {
    ready();
    return pixels_;
  }
  // Replaces every pixel; a vector of the wrong size is ignored.
  void setPixels(std::vector<Rgba> pixels);

  // Bulk writes for painters that change many pixels a frame: write through mutablePixels()
  // (same layout as pixels()), then name the bounding box of what changed so it joins the
  // dirty rectangle. Corners are inclusive and clipped to the texture.
  Rgba* mutablePixels() {
    ready();
    written_ = true;  // the writer may hold on to the pointer
    return pixels_.data();
  }
  void markChanged(int x0, int y0, int x1, int y1);

  // Tells the renderer the pixels changed: it re-uploads when version() moves.
  void apply() { ++version_; }
  uint64_t version() const { return version_; }
  // Different for every texture made in this process, so a texture made where a freed one
  // lived is never taken for it (a copy keeps the serial but not the address).
  uint64_t serial() const { return serial_; }
  // The bounding box of pixels changed since the previous call, or nullopt when none did.
  // A new texture has none: the renderer uploads a texture in full when it first sees it.
  std::optional<DirtyRect> takeDirtyRect();

  LifeToken& lifeToken() { return life_; }

 private:
  void markDirty(int x0, int y0, int x1, int y1);  // inclusive corners
  // A copy's or a move's version, serial and pending change, as the other texture's.
  void keepStateOf(const Texture& other);
  void ready() const {
    if (!pixelsMade()) makePixels();
  }

  struct Later {
    std::mutex making;
    MakePixels make;
    std::atomic<bool> made{false};
    bool forgotten = false;  // made, let go and made again: kept from then on
  };

  int width_;
  int height_;
  mutable std::vector<Rgba> pixels_;  // filled by makePixels() for a picture made later
  std::unique_ptr<Later> later_;      // only for a picture made later
  uint64_t version_ = 0;
  uint64_t serial_;
  bool dirty_ = false;
  bool written_ = false;  // by the game, ever
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
  LifeToken life_;
};

}  // namespace pimble
