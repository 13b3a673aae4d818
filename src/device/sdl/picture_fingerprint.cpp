#include "device/sdl/picture_fingerprint.h"

#include "engine/media/texture.h"
#include "engine/render/sprite.h"

namespace pimble {

PictureFingerprint& PictureFingerprint::add(const std::string& s) {
  add(uint64_t(s.size()));
  for (const char c : s) add(uint64_t(uint8_t(c)));
  return *this;
}

PictureFingerprint& PictureFingerprint::add(std::span<const DrawItem> items) {
  add(uint64_t(items.size()));
  for (const DrawItem& item : items) {
    const Sprite& s = *item.sprite;
    const Texture& t = *s.texture;
    // Address and serial together: a texture made where a freed one lived has a new serial,
    // and a copy of a texture lives elsewhere. The version moves with every change of pixels.
    add(&t).add(t.serial()).add(t.version()).add(uint64_t(t.width())).add(uint64_t(t.height()));
    add(s.rect).add(s.pivot.x).add(s.pivot.y).add(s.pixelsPerUnit);
    const Affine2& m = item.world;
    add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty);
    add(item.color);
    const bool flipX = item.renderer && item.renderer->flipX, flipY = item.renderer && item.renderer->flipY;
    add(uint64_t(flipX) | uint64_t(flipY) << 1 | uint64_t(item.fillsScreen) << 2);
    add(item.part);
  }
  return *this;
}

}  // namespace pimble
