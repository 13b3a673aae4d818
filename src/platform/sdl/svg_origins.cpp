/*
 * Remembers which SVG file and scale each decoded texture came from. The decoder registered here
 * records every texture it produces, and find() gives the record back while that texture lives and
 * its version is unchanged.
 */
#include "platform/sdl/svg_origins.h"

#include "platform/asset_library.h"
#include "platform/sdl/svg_decoder.h"
#include "platform/texture.h"

namespace pimble {

void SvgOrigins::record(Texture& texture, const std::string& file, float pixelsPerUnit) {
  // The id is the file's index in files_, so it is taken from the size before the name is
  // appended. A file seen before keeps its id.
  auto [id, added] = fileIds_.try_emplace(file, int(files_.size()));
  if (added) files_.push_back(file);
  Origin& origin = textures_[&texture];
  origin = {id->second, pixelsPerUnit, texture.width(), texture.height(), texture.version(),
            texture.lifeToken().watch()};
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
  // A texture whose version has moved on gets null, but its entry stays until the texture is gone
  // or recorded again.
  return it->second.version == texture.version() ? &it->second : nullptr;
}

void SvgOrigins::dropGone() {
  std::erase_if(textures_, [](const auto& item) { return item.second.life.expired(); });
}

void addSvgDecoder(AssetLibrary& assets, std::shared_ptr<SvgOrigins> origins) {
  assets.setImageDecoder("svg", [origins](const std::string& file, float pixelsPerUnit) {
    std::string ignored;  // the library reports its own one-line error for a null result
    std::shared_ptr<Texture> texture = decodeSvgFile(file, pixelsPerUnit, ignored);
    if (texture && origins) origins->record(*texture, file, pixelsPerUnit);
    return texture;
  });
}

}  // namespace pimble
