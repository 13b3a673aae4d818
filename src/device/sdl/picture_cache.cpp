/*
 * Keeps each decoded picture in a file of its own, named by a 128-bit key of the source bytes and
 * the size. loadPixels() works out the name again, checks the contents and renews the file's time;
 * storePixels() writes a file, renames it into place and calls trim(), which deletes by oldest
 * time. load() and store() wrap these two for Texture. A failed read is reported as a missing
 * picture and a failed write is dropped silently, so callers need a way to decode the picture
 * themselves.
 */
#include "device/sdl/picture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/media/texture.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;

// Bumped whenever the decoder would draw the same file differently, so old entries stop matching.
constexpr uint64_t kFormat = 1;
constexpr char kMagic[8] = {'P', 'I', 'M', 'B', 'L', 'E', 'P', 'X'};
// trim() counts only files with this extension. A partial file ending in ".px.part12-34" has the
// extension ".part12-34", so it is not taken for an entry.
constexpr const char* kEntryExtension = ".px";
// A half-written entry this old belongs to a run that ended mid-write.
constexpr auto kAbandonedWriteAge = std::chrono::minutes(10);

struct Header {
  char magic[8];
  uint64_t format;
  uint64_t keyA, keyB;  // the file's bytes and the size, hashed twice
  uint32_t width, height;
  uint64_t checksum;    // of the pixels that follow
};
// 8 + 8 + 16 + 8 + 8 bytes leave no padding; the struct goes to disk and back as raw memory.
static_assert(sizeof(Header) == 48);

// Every step can be undone (shifted xors and odd multipliers), so two different inputs never give
// the same output.
uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A 64-bit hash of bytes, eight at a time; two seeds make a 128-bit key.
uint64_t hashBytes(const void* data, size_t size, uint64_t seed) {
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t h = mix(seed ^ (size * 0x9e3779b97f4a7c15ull));
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h ^ mix(word)) * 0x9e3779b97f4a7c15ull;
  }
  // The last 0 to 7 bytes are padded with zeros, and their count is mixed in. Ten bytes make one
  // word and a tail of two.
  uint64_t tail = 0;
  std::memcpy(&tail, p + i, size - i);
  return mix(h ^ mix(tail ^ (size - i)));
}

struct Key {
  uint64_t a, b;
};

Key keyOf(std::string_view content, int width, int height) {
  // Width fills the upper half and height the lower, so 200 × 100 and 100 × 200 differ. Going
  // through uint32_t keeps a negative height from spilling into the width's half.
  const uint64_t size = (uint64_t(uint32_t(width)) << 32) | uint32_t(height);
  // kFormat is part of the key, so raising it also changes the file names; old entries then stay
  // unused until trim() removes them.
  return {mix(hashBytes(content.data(), content.size(), 1) ^ mix(size ^ kFormat)),
          mix(hashBytes(content.data(), content.size(), 2) + mix(size + kFormat))};
}

std::string hex(uint64_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(16, '0');
  // Fills from the right, one hex digit per four bits, and keeps leading zeros: 0x2f becomes
  // fourteen zeros and "2f".
  for (int i = 15; i >= 0; --i, v >>= 4) out[size_t(i)] = kDigits[v & 15];
  return out;
}

}  // namespace

fs::path PictureCache::entryPath(std::string_view content, int width, int height) const {
  const Key k = keyOf(content, width, height);
  return folder_ / (hex(k.a) + hex(k.b) + "-" + std::to_string(width) + "x" + std::to_string(height) + kEntryExtension);
}

std::shared_ptr<Texture> PictureCache::load(std::string_view content, int width, int height) const {
  std::optional<std::vector<Rgba>> pixels = loadPixels(content, width, height);
  return pixels ? std::make_shared<Texture>(width, height, std::move(*pixels)) : nullptr;  // a fresh picture, not a change
}

std::optional<std::vector<Rgba>> PictureCache::loadPixels(std::string_view content, int width, int height) const {
  // Must come before the sizes are cast to size_t, where a negative one would turn huge.
  if (width <= 0 || height <= 0) return std::nullopt;
  const fs::path entry = entryPath(content, width, height);
  std::ifstream in(entry, std::ios::binary);
  if (!in) return std::nullopt;
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
  const Key k = keyOf(content, width, height);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat || h.keyA != k.a || h.keyB != k.b ||
      h.width != uint32_t(width) || h.height != uint32_t(height))
    return std::nullopt;
  std::vector<Rgba> pixels(size_t(width) * size_t(height));
  const auto bytes = static_cast<std::streamsize>(pixels.size() * sizeof(Rgba));
  if (!in.read(reinterpret_cast<char*>(pixels.data()), bytes) || in.peek() != std::ifstream::traits_type::eof())
    return std::nullopt;  // cut off, or more than a picture
  // The seed must match the one storePixels() uses for the checksum, or no entry would ever load.
  if (hashBytes(pixels.data(), size_t(bytes), 3) != h.checksum) return std::nullopt;
  ::utimensat(AT_FDCWD, entry.c_str(), nullptr, 0);  // used now: the last entry to go
  return pixels;
}

void PictureCache::store(std::string_view content, const Texture& picture) const {
  storePixels(content, picture.width(), picture.height(), picture.pixels());
}

void PictureCache::storePixels(std::string_view content, int width, int height, const std::vector<Rgba>& pixels) const {
  // A pixel count that does not fit the size would make an entry that loadPixels() turns down each
  // time.
  if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return;
  const Key k = keyOf(content, width, height);
  const size_t bytes = pixels.size() * sizeof(Rgba);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.format = kFormat;
  h.keyA = k.a;
  h.keyB = k.b;
  h.width = uint32_t(width);
  h.height = uint32_t(height);
  h.checksum = hashBytes(pixels.data(), bytes, 3);
  // Written aside and renamed into place, so a reader never sees half an entry.
  const fs::path entry = entryPath(content, width, height);
  fs::path partial = entry;
  // Named for this process and thread: the window's raster workers may store the same entry.
  partial += ".part" + std::to_string(::getpid()) + "-" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(bytes));
    // The stream remembers a failure, so this one test covers the opening and both writes.
    if (!out) {
      out.close();
      fs::remove(partial, ec);
      return;
    }
  }
  fs::rename(partial, entry, ec);
  if (ec) fs::remove(partial, ec);
  trim();
}

void PictureCache::trim() const {
  struct Entry {
    fs::file_time_type used;
    uint64_t bytes;
    fs::path path;
  };
  std::lock_guard lock(trimming_);
  std::vector<Entry> entries;
  uint64_t total = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  // An error while walking ends the loop, and the trim goes on with the entries found so far.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code statError;
    if (!it->is_regular_file(statError)) continue;
    const fs::file_time_type used = it->last_write_time(statError);
    const uint64_t bytes = it->file_size(statError);
    // Passes over a file whose size cannot be read, such as one removed by another process
    // meanwhile.
    if (statError) continue;
    const fs::path& path = it->path();
    if (path.extension() == kEntryExtension) {
      entries.push_back({used, bytes, path});
      total += bytes;
    } else if (path.filename().string().find(".part") != std::string::npos && now - used > kAbandonedWriteAge) {
      fs::remove(path, statError);
    }
  }
  if (total <= maxBytes_) return;
  // Oldest time first; loadPixels() renews the time at each hit, which makes this the order of
  // last use.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& e : entries) {
    if (total <= maxBytes_) break;
    std::error_code removeError;
    // remove() returns false without an error when the file is already gone, and that space counts
    // as freed too. With a limit of 64 and a total of 70, removing entries of 4 and 3 gives 66,
    // then 63, and the loop stops.
    if (fs::remove(e.path, removeError) || !removeError) total -= e.bytes;
  }
}

// A null, empty or relative `xdgCacheHome` falls through to `home`, which has to pass the same
// test.
std::optional<fs::path> userPictureCacheFolder(const char* xdgCacheHome, const char* home) {
  if (xdgCacheHome && *xdgCacheHome == '/') return fs::path(xdgCacheHome) / "pimbletot" / "pictures";
  if (home && *home == '/') return fs::path(home) / ".cache" / "pimbletot" / "pictures";
  return std::nullopt;
}

}  // namespace pimble
