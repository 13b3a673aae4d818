#pragma once
// Which of the engine's textures were rasterised from which SVG file, at what density, so the
// window can draw the same pictures again at its own density. A texture the game has written
// to since (a paint surface, say) no longer counts while its pixels differ from the picture's:
// only its own pixels show what it holds. Once they are the picture's again (a surface giving
// its picture back), it counts again.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pimble {

class AssetLibrary;
class PictureCache;
class Texture;
struct Rgba;

class SvgOrigins {
 public:
  struct Origin {
    int fileId = 0;
    float pixelsPerUnit = 100;
    int width = 0, height = 0;  // of the texture
    uint64_t version = 0;  // the texture's version as rasterised
    std::weak_ptr<void> life;
    // Of the pixels as rasterised, set by whichever thread makes them (0 until then).
    std::shared_ptr<std::atomic<uint64_t>> pixelHash;
    uint64_t seenVersion = 0;   // a later version, compared with the picture
    bool seenSame = true;       // whether that version's pixels are the picture's
  };

  // `pixelHash` is the hash of the texture's pixels as rasterised once they are made
  // (hashPixels'); a texture made already is hashed here.
  void record(Texture& texture, const std::string& file, float pixelsPerUnit,
              std::shared_ptr<std::atomic<uint64_t>> pixelHash = nullptr);
  static uint64_t hashPixels(const std::vector<Rgba>& pixels);
  // Where `texture` came from; null when it is not an SVG picture or has changed since.
  const Origin* find(Texture& texture);
  const std::string& file(int fileId) const { return files_[size_t(fileId)]; }
  // Forgets textures that are gone.
  void dropGone();

  // Told of every texture recorded (on the thread that decodes, the game's).
  std::function<void(const Origin&)> onRecord;

 private:
  std::unordered_map<std::string, int> fileIds_;
  std::vector<std::string> files_;
  std::unordered_map<const Texture*, Origin> textures_;
};

// The SVG decoder (as addSvgDecoder registers it) that also records each texture's origin.
void addSvgDecoder(AssetLibrary& assets, std::shared_ptr<SvgOrigins> origins,
                   std::shared_ptr<const PictureCache> cache = nullptr);

}  // namespace pimble
