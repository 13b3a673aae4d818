/*
 * Converts between PNG bytes and Texture through libspng. Decoding runs as a row of checks, from
 * signature through header to decoded size, and only then allocates the pixel buffer, decodes into
 * it and flips the rows. Encoding goes the other way: it flips the texture's rows into a packed
 * image, lets libspng write to memory and copies the result out. Reading from disk only loads the
 * bytes and hands them to the decoder, so both sources meet the same checks. Failures come back as
 * an empty optional or an empty vector.
 */
#include "engine/media/png.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace pimble {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Ancillary chunks are never needed; cap what a hostile file can make us hold.
constexpr size_t kMaxChunkBytes = 1024 * 1024;
constexpr size_t kMaxChunkCacheBytes = 4 * 1024 * 1024;
// Larger than any art file the game ships, small enough to refuse a runaway read.
constexpr std::streamoff kMaxFileBytes = 64 * 1024 * 1024;
// libspng rejects limits above 2^31 - 1.
constexpr uint32_t kSpngMaxLimit = 0x7fffffff;

struct SpngContextDeleter {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextDeleter>;

// libspng's finished PNG buffer belongs to the caller and comes from malloc by default, so it is
// released with free, not delete.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// The length is tested first, so input shorter than eight bytes is never compared past its end.
bool hasPngSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// Copies decoded rows (top first) into the texture's bottom-first order.
Texture textureFromTopDownRgba(const std::vector<uint8_t>& rgba, int width, int height) {
  Texture texture(width, height);
  std::vector<Rgba> pixels(static_cast<size_t>(width) * height);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // With a height of 3, texture row 0 is copied from source row 2, and row 2 from source row 0.
    const uint8_t* src = rgba.data() + static_cast<size_t>(height - 1 - y) * rowBytes;
    std::memcpy(pixels.data() + static_cast<size_t>(y) * width, src, rowBytes);
  }
  texture.setPixels(std::move(pixels));
  texture.takeDirtyRect();  // a fresh picture, not a change
  return texture;
}

}  // namespace

static_assert(sizeof(Rgba) == 4, "Rgba rows are copied as raw RGBA8 bytes");

std::optional<Texture> decodePng(std::span<const uint8_t> bytes, const PngLimits& limits) {
  if (!hasPngSignature(bytes)) return std::nullopt;
  SpngContext ctx(spng_ctx_new(0));
  if (!ctx) return std::nullopt;

  const uint32_t maxSide = std::min(limits.maxSide, kSpngMaxLimit);
  if (maxSide == 0) return std::nullopt;
  if (spng_set_image_limits(ctx.get(), maxSide, maxSide) != 0 ||
      spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes) != 0 ||
      spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size()) != 0) {
    return std::nullopt;
  }

  spng_ihdr ihdr{};
  if (spng_get_ihdr(ctx.get(), &ihdr) != 0) return std::nullopt;
  if (ihdr.width == 0 || ihdr.height == 0 || ihdr.width > maxSide || ihdr.height > maxSide) {
    return std::nullopt;
  }
  // The product is worked out here as well and must match libspng's figure, because the row copy
  // relies on exactly width * height * 4 bytes. Under the default limits 2048 x 2048 takes
  // 16,777,216 bytes and just passes, while 4096 x 4096 needs four times that and is refused
  // though each side is allowed.
  size_t decodedBytes = 0;
  if (spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &decodedBytes) != 0 ||
      decodedBytes > limits.maxBytes ||
      decodedBytes != static_cast<size_t>(ihdr.width) * ihdr.height * 4) {
    return std::nullopt;
  }

  std::vector<uint8_t> rgba(decodedBytes);
  // SPNG_DECODE_TRNS turns a tRNS chunk into alpha; without it, such pictures would come out
  // opaque.
  if (spng_decode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) !=
      0) {
    return std::nullopt;
  }
  return textureFromTopDownRgba(rgba, static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
}

std::vector<uint8_t> encodePng(const Texture& texture, PngChannels channels) {
  const int width = texture.width(), height = texture.height();
  if (width <= 0 || height <= 0) return {};
  const bool alpha = channels == PngChannels::Rgba;
  const size_t pixelBytes = alpha ? 4 : 3;
  const size_t rowBytes = static_cast<size_t>(width) * pixelBytes;

  // The file stores the top row first.
  std::vector<uint8_t> image(rowBytes * height);
  const std::vector<Rgba>& pixels = texture.pixels();
  for (int y = 0; y < height; ++y) {
    const Rgba* src = pixels.data() + static_cast<size_t>(height - 1 - y) * width;
    uint8_t* dst = image.data() + static_cast<size_t>(y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      *dst++ = src[x].r;
      *dst++ = src[x].g;
      *dst++ = src[x].b;
      if (alpha) *dst++ = src[x].a;
    }
  }

  SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) return {};
  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(width);
  ihdr.height = static_cast<uint32_t>(height);
  ihdr.bit_depth = 8;
  ihdr.color_type = alpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
  // Writing to a buffer has to be chosen before the encode call, and finalizing completes the file
  // with its end chunk.
  if (spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1) != 0 ||
      spng_set_ihdr(ctx.get(), &ihdr) != 0 ||
      spng_encode_image(ctx.get(), image.data(), image.size(), SPNG_FMT_PNG,
                        SPNG_ENCODE_FINALIZE) != 0) {
    return {};
  }
  size_t length = 0;
  int error = 0;
  std::unique_ptr<void, FreeDeleter> buffer(spng_get_png_buffer(ctx.get(), &length, &error));
  if (!buffer || error != 0) return {};
  const auto* begin = static_cast<const uint8_t*>(buffer.get());
  return std::vector<uint8_t>(begin, begin + length);
}

std::optional<Texture> loadPngFile(const std::string& path) {
  // Opened at the end so that tellg gives the size; a failed tellg gives -1 and is turned away
  // with empty files below.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const std::streamoff size = file.tellg();
  if (size <= 0 || size > kMaxFileBytes) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return decodePng(bytes);
}

}  // namespace pimble
