#pragma once
// Decoded pictures kept on disk between runs, so a start need not rasterise every SVG again.
// An entry is found by a hash of the picture file's bytes and the size it was rasterised at,
// and is used only when its header, size and pixel checksum all agree; anything else (an old
// format, a cut-off or corrupt file, another size) counts as missing and is written afresh.
// The folder holds at most maxBytes of entries: each use marks an entry as recent, and the least
// recently used go first, checked when the cache is opened (trim()) and after every store.
// Several threads may load and store at once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pimble {

class Texture;
struct Rgba;

class PictureCache {
 public:
  static constexpr uint64_t kDefaultMaxBytes = 64ull << 20;

  explicit PictureCache(std::filesystem::path folder, uint64_t maxBytes = kDefaultMaxBytes)
      : folder_(std::move(folder)), maxBytes_(maxBytes) {}

  // The picture decoded earlier from `content` at width × height, or null.
  std::shared_ptr<Texture> load(std::string_view content, int width, int height) const;
  // The same as pixels alone (width × height, bottom row first).
  std::optional<std::vector<Rgba>> loadPixels(std::string_view content, int width, int height) const;
  // Keeps a decoded picture; a cache that cannot be written is only slower next time.
  void store(std::string_view content, const Texture& picture) const;
  void storePixels(std::string_view content, int width, int height, const std::vector<Rgba>& pixels) const;
  // Removes the least recently used entries (and writes abandoned long ago) until the rest fit.
  void trim() const;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path entryPath(std::string_view content, int width, int height) const;

 private:
  std::filesystem::path folder_;
  uint64_t maxBytes_;
  mutable std::mutex trimming_;  // one trim at a time; loads and stores go on meanwhile
};

// The user's cache folder for pictures: $XDG_CACHE_HOME/pimbletot/pictures, else
// $HOME/.cache/pimbletot/pictures; none without an absolute folder to start from.
std::optional<std::filesystem::path> userPictureCacheFolder(const char* xdgCacheHome, const char* home);

}  // namespace pimble
