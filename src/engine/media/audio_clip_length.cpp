#include "engine/media/audio_clip_length.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace pimble {
namespace {

// Random access to a file where every read is checked against its size first.
class BoundedFile {
 public:
  explicit BoundedFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return;
    in_.open(path, std::ios::binary);
    if (in_) size_ = size;
  }
  uint64_t size() const { return size_; }
  bool read(uint64_t offset, void* out, size_t count) {
    if (offset > size_ || count > size_ - offset) return false;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(static_cast<char*>(out), static_cast<std::streamsize>(count));
    return in_.gcount() == static_cast<std::streamsize>(count);
  }

 private:
  std::ifstream in_;
  uint64_t size_ = 0;
};

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) { return uint32_t(le16(p)) | uint32_t(le16(p + 2)) << 16; }
uint64_t le64(const uint8_t* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }
bool tagIs(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, std::strlen(tag)) == 0; }

// --- WAV ---------------------------------------------------------------------------------------

constexpr int kMaxRiffChunks = 4096;  // real files have a handful; this only stops endless loops

float wavLength(BoundedFile& f) {
  uint8_t header[12];
  if (!f.read(0, header, sizeof header) || !tagIs(header, "RIFF") || !tagIs(header + 8, "WAVE")) return 0;
  bool haveFormat = false, haveData = false, haveFact = false;
  uint16_t format = 0, blockAlign = 0;
  uint32_t sampleRate = 0, byteRate = 0, factFrames = 0;
  uint64_t dataBytes = 0;
  uint64_t offset = sizeof header;
  for (int i = 0; i < kMaxRiffChunks && !(haveFormat && haveData); ++i) {
    uint8_t chunk[8];
    if (!f.read(offset, chunk, sizeof chunk)) break;
    const uint64_t body = offset + sizeof chunk;
    const uint32_t size = le32(chunk + 4);
    if (tagIs(chunk, "fmt ")) {
      uint8_t fmt[16];
      if (size < sizeof fmt || !f.read(body, fmt, sizeof fmt)) return 0;
      format = le16(fmt);
      sampleRate = le32(fmt + 4);
      byteRate = le32(fmt + 8);
      blockAlign = le16(fmt + 12);
      haveFormat = true;
    } else if (tagIs(chunk, "fact")) {
      uint8_t fact[4];
      if (size >= sizeof fact && f.read(body, fact, sizeof fact)) {
        factFrames = le32(fact);
        haveFact = true;
      }
    } else if (tagIs(chunk, "data")) {
      // Writers that stream leave the size too large (or all ones); only what is there plays.
      dataBytes = std::min<uint64_t>(size, f.size() - body);
      haveData = true;
    }
    offset = body + size + (size & 1u);  // chunks are padded to an even length
  }
  if (!haveFormat || !haveData || sampleRate == 0) return 0;
  // Uncompressed formats: whole frames of blockAlign bytes. Compressed ones state their frame
  // count in a fact chunk; failing that the average byte rate is the best guess.
  constexpr uint16_t kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
  const bool uncompressed = format == kPcm || format == kFloat || format == kALaw || format == kMuLaw ||
                            format == kExtensible;
  if (uncompressed && blockAlign > 0) return float(double(dataBytes / blockAlign) / sampleRate);
  if (haveFact) return float(double(factFrames) / sampleRate);
  if (byteRate > 0) return float(double(dataBytes) / byteRate);
  return 0;
}

// --- Ogg Vorbis --------------------------------------------------------------------------------

constexpr size_t kOggHeaderBytes = 27;
constexpr uint64_t kNoGranule = ~uint64_t(0);  // a page on which no packet ends
// The largest page is 27 + 255 + 255 * 255 bytes; the tail read holds a few of them.
constexpr uint64_t kOggTailBytes = 256 * 1024;

struct OggPage {
  uint64_t granule = 0;
  uint32_t serial = 0;
  bool firstOfStream = false;
  size_t bodyStart = 0;  // offsets into the bytes the page was read from
  size_t bodySize = 0;
};

// Ogg's CRC-32: polynomial 0x04c11db7, most significant bit first, no inversion.
constexpr std::array<uint32_t, 256> kOggCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
    table[i] = r;
  }
  return table;
}();

uint32_t oggCrc(const uint8_t* bytes, size_t count) {
  uint32_t crc = 0;
  for (size_t i = 0; i < count; ++i) {
    // The checksum field itself counts as zeros.
    const uint8_t b = (i >= 22 && i < 26) ? 0 : bytes[i];
    crc = (crc << 8) ^ kOggCrcTable[((crc >> 24) ^ b) & 0xffu];
  }
  return crc;
}

// A complete page with a correct checksum starting at `at`, or false.
bool parsePage(const std::vector<uint8_t>& bytes, size_t at, OggPage& page) {
  if (at > bytes.size() || bytes.size() - at < kOggHeaderBytes) return false;
  const uint8_t* p = bytes.data() + at;
  if (!tagIs(p, "OggS") || p[4] != 0) return false;
  const size_t segments = p[26];
  if (bytes.size() - at < kOggHeaderBytes + segments) return false;
  size_t bodySize = 0;
  for (size_t i = 0; i < segments; ++i) bodySize += p[kOggHeaderBytes + i];
  const size_t total = kOggHeaderBytes + segments + bodySize;
  if (bytes.size() - at < total || oggCrc(p, total) != le32(p + 22)) return false;
  page.firstOfStream = (p[5] & 0x02) != 0;
  page.granule = le64(p + 6);
  page.serial = le32(p + 14);
  page.bodyStart = at + kOggHeaderBytes + segments;
  page.bodySize = bodySize;
  return true;
}

std::vector<uint8_t> readRange(BoundedFile& f, uint64_t offset, uint64_t count) {
  std::vector<uint8_t> bytes(count);
  if (!f.read(offset, bytes.data(), bytes.size())) bytes.clear();
  return bytes;
}

float oggVorbisLength(BoundedFile& f) {
  // The first page holds the identification header alone: "\x01vorbis", version, channels, rate.
  std::vector<uint8_t> head = readRange(f, 0, std::min<uint64_t>(f.size(), 64 * 1024));
  OggPage first;
  if (!parsePage(head, 0, first) || !first.firstOfStream || first.bodySize < 16) return 0;
  const uint8_t* id = head.data() + first.bodyStart;
  if (id[0] != 1 || !tagIs(id + 1, "vorbis") || le32(id + 7) != 0 || id[11] == 0) return 0;
  const uint32_t sampleRate = le32(id + 12);
  if (sampleRate == 0) return 0;

  // The stream's length is the granule position (sample count) of its last page.
  const uint64_t tailStart = f.size() - std::min(f.size(), kOggTailBytes);
  std::vector<uint8_t> tail = readRange(f, tailStart, f.size() - tailStart);
  for (size_t at = tail.size() < kOggHeaderBytes ? 0 : tail.size() - kOggHeaderBytes + 1; at-- > 0;) {
    OggPage page;
    if (tail[at] != 'O' || !parsePage(tail, at, page)) continue;
    if (page.serial != first.serial || page.granule == kNoGranule) continue;
    if (page.granule > (uint64_t(1) << 53)) return 0;  // not a sample count of any real sound
    return float(double(page.granule) / sampleRate);
  }
  return 0;
}

}  // namespace

float clipLengthSeconds(const std::string& file) {
  BoundedFile f(file);
  uint8_t magic[4];
  if (!f.read(0, magic, sizeof magic)) return 0;
  if (tagIs(magic, "RIFF")) return wavLength(f);
  if (tagIs(magic, "OggS")) return oggVorbisLength(f);
  return 0;
}

}  // namespace pimble
