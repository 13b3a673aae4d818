#pragma once
// A fingerprint of a screen's picture: everything the frame painter draws from, folded into
// one number. Two frames with the same fingerprint draw the same pixels, so the window
// presents a frame only when the fingerprint moved.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace pimble {

class PictureFingerprint {
 public:
  PictureFingerprint& add(uint64_t v) {
    // FNV-1a over the value's bytes: cheap, and any changed byte moves the whole number.
    for (int i = 0; i < 8; ++i) hash_ = (hash_ ^ ((v >> (i * 8)) & 0xff)) * 0x100000001b3ull;
    return *this;
  }
  PictureFingerprint& add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return add(uint64_t(bits));
  }
  PictureFingerprint& add(const void* p) { return add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
  PictureFingerprint& add(const Rect& r) { return add(r.x).add(r.y).add(r.w).add(r.h); }
  PictureFingerprint& add(const Color& c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
  PictureFingerprint& add(const std::string& s);
  // Every item's picture (which texture, which of its pixels), placement, tint and flips, in
  // drawing order.
  PictureFingerprint& add(std::span<const DrawItem> items);

  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace pimble
