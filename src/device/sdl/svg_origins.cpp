#include "device/sdl/svg_origins.h"

#include "engine/assets/asset_library.h"
#include "device/sdl/svg_decoder.h"
#include "engine/media/texture.h"

namespace pimble {
uint64_t SvgOrigins::hashPixels(const std::vector<Rgba>& pixels) {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (const Rgba p : pixels) {
    h ^= uint64_t(p.r) | uint64_t(p.g) << 8 | uint64_t(p.b) << 16 | uint64_t(p.a) << 24;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 29;
  }
  return h;
}

void SvgOrigins::record(Texture& texture, const std::string& file, float pixelsPerUnit,
                        std::shared_ptr<std::atomic<uint64_t>> pixelHash) {
  auto [id, added] = fileIds_.try_emplace(file, int(files_.size()));
  if (added) files_.push_back(file);
  if (!pixelHash) pixelHash = std::make_shared<std::atomic<uint64_t>>(hashPixels(texture.pixels()));
  Origin& origin = textures_[&texture];
  origin = {id->second, pixelsPerUnit, texture.width(), texture.height(), texture.version(),
            texture.lifeToken().watch(), std::move(pixelHash), texture.version(), true};
  if (onRecord) onRecord(origin);
}

const SvgOrigins::Origin* SvgOrigins::find(Texture& texture) {
  const auto it = textures_.find(&texture);
  if (it == textures_.end()) return nullptr;
  // An expired life means another texture now has the address the recorded one had.
  if (it->second.life.expired()) {
    textures_.erase(it);
    return nullptr;
  }
  Origin& origin = it->second;
  if (texture.version() == origin.version) return &origin;
  // Each new version is compared once; a texture painted on every frame costs a pass a frame.
  if (texture.version() != origin.seenVersion) {
    origin.seenVersion = texture.version();
    // Hashing them makes the pixels first when they are still to be made, and so the hash of
    // the picture as rasterised is there to compare with.
    const uint64_t now = hashPixels(texture.pixels());
    origin.seenSame = texture.width() == origin.width && texture.height() == origin.height &&
                      now == origin.pixelHash->load(std::memory_order_acquire);
  }
  return origin.seenSame ? &origin : nullptr;
}

void SvgOrigins::dropGone() {
  std::erase_if(textures_, [](const auto& item) { return item.second.life.expired(); });
}

void addSvgDecoder(AssetLibrary& assets, std::shared_ptr<SvgOrigins> origins, std::shared_ptr<const PictureCache> cache) {
  assets.setImageDecoder("svg", [origins, cache](const std::string& file, float pixelsPerUnit) {
    std::string ignored;  // the library reports its own one-line error for a null result
    auto hash = std::make_shared<std::atomic<uint64_t>>(0);
    std::shared_ptr<Texture> texture = svgPictureLater(file, pixelsPerUnit, ignored, cache, [hash](const std::vector<Rgba>& pixels) {
      hash->store(SvgOrigins::hashPixels(pixels), std::memory_order_release);
    });
    if (texture && origins) origins->record(*texture, file, pixelsPerUnit, std::move(hash));
    return texture;
  });
}

}  // namespace pimble
