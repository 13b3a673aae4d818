/*
 * Holds a picture's pixels on the CPU, makes them on demand when built from a function, and tracks
 * which area changed. Pixel access goes through ready(), which has the maker run under a lock when
 * the pixels are still to be made. Writes that alter pixels grow one dirty rectangle, which
 * takeDirtyRect hands over and clears. Copies and moves carry the pixels, version, serial and
 * pending rectangle, but not the maker, so the result has its pixels at hand.
 */
#include "engine/media/texture.h"

#include <algorithm>
#include <atomic>

namespace pimble {
namespace {

// Counting up before returning makes 1 the first serial.
uint64_t nextSerial() {
  static std::atomic<uint64_t> made{0};  // textures are made on worker threads too
  return ++made;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)),
      serial_(nextSerial()) {}

Texture::Texture(int width, int height, std::vector<Rgba> pixels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::move(pixels)), serial_(nextSerial()) {
  if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_))
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Rgba{});
}

Texture::Texture(int width, int height, MakePixels make)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), later_(std::make_unique<Later>()), serial_(nextSerial()) {
  later_->make = std::move(make);
}

Texture::Texture(const Texture& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels()) {
  keepStateOf(other);
}

// The temporary copy is complete before anything here is overwritten, then the move assignment
// takes it over.
Texture& Texture::operator=(const Texture& other) {
  if (this != &other) *this = Texture(other);
  return *this;
}

// A picture still to be made is made first: a move never races its maker, nor leaves it
// half made in two places.
Texture::Texture(Texture&& other) noexcept
    : width_(other.width_), height_(other.height_), pixels_((other.ready(), std::move(other.pixels_))) {
  keepStateOf(other);
}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this == &other) return *this;
  other.ready();
  width_ = other.width_, height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  // The maker this texture had belongs to its old picture; leaving it would let a later call fill
  // the new one from it.
  later_.reset();
  keepStateOf(other);
  return *this;
}

void Texture::keepStateOf(const Texture& other) {
  version_ = other.version_;
  serial_ = other.serial_;
  dirty_ = other.dirty_;
  dirtyX0_ = other.dirtyX0_, dirtyY0_ = other.dirtyY0_, dirtyX1_ = other.dirtyX1_, dirtyY1_ = other.dirtyY1_;
}

Texture::~Texture() = default;

void Texture::makePixels() const {
  if (!later_) return;
  std::lock_guard lock(later_->making);
  // Another thread may have finished while this one waited for the lock. The lock itself orders
  // the memory, so a relaxed load is enough.
  if (later_->made.load(std::memory_order_relaxed)) return;
  std::vector<Rgba> made = later_->make ? later_->make() : std::vector<Rgba>{};
  const size_t size = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (made.size() == size)
    pixels_ = std::move(made);
  else
    pixels_.assign(size, Rgba{});
  // Kept for making them again once, should they be let go; then let go with whatever it held.
  if (later_->forgotten) later_->make = nullptr;
  // Stored last, with release: a thread that sees true in pixelsMade() without the lock also sees
  // the filled pixels_.
  later_->made.store(true, std::memory_order_release);
}

bool Texture::forgetPixels() {
  // The maker can only restore the original picture, so any sign of a write or an apply() rules
  // out letting go.
  if (!later_ || written_ || dirty_ || version_ != 0) return false;
  std::lock_guard lock(later_->making);
  if (!later_->made.load(std::memory_order_relaxed) || later_->forgotten || !later_->make) return false;
  later_->forgotten = true;
  later_->made.store(false, std::memory_order_release);
  // Swapping with an empty vector gives the memory back; clear() would keep its capacity.
  std::vector<Rgba>().swap(pixels_);
  return true;
}

Rgba Texture::getPixel(int x, int y) const {
  ready();
  // A texture with a zero side has no edge pixel to clamp to.
  if (pixels_.empty()) return {};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::setPixel(int x, int y, Rgba color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  ready();
  written_ = true;
  Rgba& pixel = pixels_[static_cast<size_t>(y) * width_ + x];
  if (pixel == color) return;
  pixel = color;
  markDirty(x, y, x, y);
}

void Texture::setPixels(std::vector<Rgba> pixels) {
  ready();
  if (pixels.size() != pixels_.size()) return;
  written_ = true;
  // Only the area that really differs needs uploading again.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y) {
    const size_t row = static_cast<size_t>(y) * width_;
    for (int x = 0; x < width_; ++x) {
      if (pixels[row + x] == pixels_[row + x]) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  pixels_ = std::move(pixels);
  // x1 is still -1 when the new pixels equal the old, and then nothing is marked.
  if (x1 >= 0) markDirty(x0, y0, x1, y1);
}

void Texture::markChanged(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_ - 1), y1 = std::min(y1, height_ - 1);
  if (x0 > x1 || y0 > y1) return;
  markDirty(x0, y0, x1, y1);
}

std::optional<DirtyRect> Texture::takeDirtyRect() {
  if (!dirty_) return std::nullopt;
  dirty_ = false;
  // The corners are inclusive: 2 and 5 make a width of 4.
  return DirtyRect{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_ + 1, dirtyY1_ - dirtyY0_ + 1};
}

void Texture::markDirty(int x0, int y0, int x1, int y1) {
  if (!dirty_) {
    dirty_ = true;
    dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
    return;
  }
  dirtyX0_ = std::min(dirtyX0_, x0);
  dirtyY0_ = std::min(dirtyY0_, y0);
  dirtyX1_ = std::max(dirtyX1_, x1);
  dirtyY1_ = std::max(dirtyY1_, y1);
}

}  // namespace pimble
