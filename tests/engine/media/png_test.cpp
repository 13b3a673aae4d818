/*
 * Checks PNG encoding and decoding in memory and loading from disk. Generated textures go through
 * encodePng and back through decodePng, and one test reads the encoded bytes with libspng instead,
 * so that the two cannot agree on the same mistake. Refusal is tested with damaged copies of a
 * good file and with hand-built headers that announce a size but carry no pixels. Decoding reports
 * failure as an empty optional, encoding as an empty vector.
 */
#include "engine/media/png.h"

#include <gtest/gtest.h>
#include <spng.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace pimble {
namespace {

// A picture where every pixel differs, so swapped rows, columns or channels show.
Texture gradient(int width, int height) {
  // The casts keep the low eight bits, so red repeats only after 32 columns and green after 128
  // rows, more than the tests use. Pixel (2, 3), for example, is {80, 150, 23, 232}.
  Texture texture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texture.setPixel(
          x, y, {uint8_t(x * 40), uint8_t(y * 50), uint8_t(x + y * 7), uint8_t(255 - x * 10 - y)});
    }
  }
  return texture;
}

// The CRC-32 that PNG chunks carry, computed bit by bit over the bytes from the given index to the
// end.
uint32_t crc32(const std::vector<uint8_t>& bytes, size_t from) {
  uint32_t crc = 0xffffffffu;
  for (size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG stores its numbers with the highest byte first: 100000 is 0x000186a0 and goes out as 00 01
// 86 a0.
void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// A well-formed signature and IHDR chunk announcing any size, with no image data behind it.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length counts the chunk's data alone, four bytes each for width and height and five for
  // the rest, without type or CRC.
  appendBigEndian(png, 13);
  const size_t typeStart = png.size();
  png.insert(png.end(), {'I', 'H', 'D', 'R'});
  appendBigEndian(png, width);
  appendBigEndian(png, height);
  png.insert(png.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  // The CRC covers type and data but not the length, which is why typeStart is noted after the
  // length is written. A correct sum means such a file is not refused for its checksum.
  std::vector<uint8_t> typeAndData(png.begin() + typeStart, png.end());
  appendBigEndian(png, crc32(typeAndData, 0));
  return png;
}

std::vector<Rgba> opaque(std::vector<Rgba> pixels) {
  for (Rgba& pixel : pixels) pixel.a = 255;
  return pixels;
}

TEST(PngTest, RgbaRoundTripKeepsEveryPixel) {
  const Texture original = gradient(5, 4);
  const std::vector<uint8_t> png = encodePng(original);
  ASSERT_FALSE(png.empty());
  std::optional<Texture> decoded = decodePng(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 5);
  EXPECT_EQ(decoded->height(), 4);
  EXPECT_EQ(decoded->pixels(), original.pixels());
  // Decoded pixels are the starting state of the texture, not a change to it.
  EXPECT_FALSE(decoded->takeDirtyRect());
}

TEST(PngTest, RgbRoundTripDropsAlpha) {
  const Texture original = gradient(5, 4);
  const std::vector<uint8_t> png = encodePng(original, PngChannels::Rgb);
  std::optional<Texture> decoded = decodePng(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels(), opaque(original.pixels()));
}

TEST(PngTest, EncodedFilesAreTopRowFirstWithTheRequestedChannels) {
  Texture texture(2, 2);
  // Texture row 0 is the bottom one while a PNG starts with the top row, so this pixel must be the
  // first in the file and the next one the last.
  texture.setPixel(0, 1, {10, 20, 30, 40});  // top left
  texture.setPixel(1, 0, {50, 60, 70, 80});  // bottom right
  struct Case {
    PngChannels channels;
    uint8_t colorType;
  };
  for (const Case& c : {Case{PngChannels::Rgba, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA},
                        Case{PngChannels::Rgb, SPNG_COLOR_TYPE_TRUECOLOR}}) {
    SCOPED_TRACE(int(c.colorType));
    const std::vector<uint8_t> png = encodePng(texture, c.channels);
    // Read the file back with libspng directly so a flip on both sides cannot hide.
    spng_ctx* ctx = spng_ctx_new(0);
    ASSERT_EQ(spng_set_png_buffer(ctx, png.data(), png.size()), 0);
    spng_ihdr ihdr{};
    ASSERT_EQ(spng_get_ihdr(ctx, &ihdr), 0);
    EXPECT_EQ(ihdr.color_type, c.colorType);
    EXPECT_EQ(ihdr.bit_depth, 8);
    // Two by two pixels of four bytes. The top left pixel is bytes 0 to 3, the bottom right one
    // bytes 12 to 15.
    std::vector<uint8_t> rgba(16);
    ASSERT_EQ(spng_decode_image(ctx, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, 0), 0);
    spng_ctx_free(ctx);
    // A file without alpha is filled up with 255 when libspng is asked for RGBA.
    const uint8_t alpha = c.channels == PngChannels::Rgba ? 40 : 255;
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4),
              (std::vector<uint8_t>{10, 20, 30, alpha}));
    EXPECT_EQ(std::vector<uint8_t>(rgba.begin() + 12, rgba.end()),
              (std::vector<uint8_t>{50, 60, 70, uint8_t(alpha == 255 ? 255 : 80)}));
  }
}

TEST(PngTest, EmptyTextureDoesNotEncode) { EXPECT_TRUE(encodePng(Texture(0, 3)).empty()); }

TEST(PngTest, BadInputIsRefused) {
  const std::vector<uint8_t> valid = encodePng(gradient(16, 16));
  std::vector<uint8_t> badCrc = valid;
  // Eight bytes of signature, four of length, four of type and thirteen of data come first, so
  // byte 29 is the first of the stored CRC.
  badCrc[29] ^= 0xff;  // inside IHDR: its CRC no longer matches
  std::vector<uint8_t> badData = valid;
  // IHDR ends at byte 33 and the next chunk's length and type take eight more, so its data starts
  // at 41. The last twelve bytes are the closing IEND chunk and stay whole.
  for (size_t i = 41; i < badData.size() - 12; ++i) badData[i] = uint8_t(i * 31);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"garbage", std::vector<uint8_t>(300, 0xab)},
      {"jpeg", {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0}},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
      {"signature only", std::vector<uint8_t>(valid.begin(), valid.begin() + 8)},
      {"truncated in the header", std::vector<uint8_t>(valid.begin(), valid.begin() + 20)},
      {"truncated in the data",
       std::vector<uint8_t>(valid.begin(), valid.begin() + valid.size() / 2)},
      {"header crc broken", badCrc},
      {"image data scrambled", badData},
      {"header without image data", pngHeader(4, 4)},
      {"zero width", pngHeader(0, 4)},
      {"100000 x 100000", pngHeader(100000, 100000)},
      {"wider than 4096", pngHeader(4097, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decodePng(c.bytes));
  }
}

TEST(PngTest, LimitsAreHonoured) {
  // 16 MiB is far more than the small side cases need (65 x 10 takes 2600 bytes), so there the
  // side cap alone decides.
  constexpr size_t kDefaultBytes = 16u * 1024 * 1024;
  struct Case {
    const char* name;
    std::vector<uint8_t> png;
    PngLimits limits;
    bool accepted;
  };
  // Limits are the longest side, then the decoded bytes, and both are inclusive: 64 x 64 pixels
  // need 16384 bytes, which pass at a cap of 16384 and fail at 16383. In the first case 100000 is
  // below the side cap of 1048576, but its 40 billion bytes are not allowed.
  const Case cases[] = {
      {"huge sides against a raised side cap",
       pngHeader(100000, 100000),
       {1u << 20, kDefaultBytes},
       false},
      {"side over a lowered side cap", encodePng(Texture(65, 10)), {64, kDefaultBytes}, false},
      {"side at a lowered side cap", encodePng(Texture(64, 10)), {64, kDefaultBytes}, true},
      {"bytes over a lowered byte cap", encodePng(Texture(64, 64)), {4096, 64 * 64 * 4 - 1}, false},
      {"bytes at a lowered byte cap", encodePng(Texture(64, 64)), {4096, 64 * 64 * 4}, true},
      {"no side allowed", encodePng(Texture(1, 1)), {0, kDefaultBytes}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodePng(c.png, c.limits).has_value(), c.accepted);
  }
}

TEST(PngTest, EverySingleByteCorruptionIsHandled) {
  const std::vector<uint8_t> valid = encodePng(gradient(6, 5));
  for (size_t i = 0; i < valid.size(); ++i) {
    // Flips the lowest bit, the highest bit and all eight in turn. Whether the file still decodes
    // is left open; if it does, the pixel array must match the size it reports.
    for (uint8_t flip : {0x01, 0x80, 0xff}) {
      std::vector<uint8_t> bytes = valid;
      bytes[i] ^= flip;
      std::optional<Texture> decoded = decodePng(bytes);  // must not crash; ASan watches
      if (decoded) {
        EXPECT_EQ(decoded->pixels().size(), size_t(decoded->width()) * decoded->height());
      }
    }
  }
}

// Gives each test a path in the temporary directory and removes the file afterwards. The process
// id keeps test processes running side by side off each other's file, and removing a file that was
// never written is no error.
class PngFileTest : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }
  std::string path_ = (std::filesystem::temp_directory_path() /
                       ("pimble_png_test_" + std::to_string(::getpid()) + ".png"))
                          .string();
};

TEST_F(PngFileTest, LoadsWhatWasSaved) {
  const Texture original = gradient(7, 3);
  const std::vector<uint8_t> png = encodePng(original);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(path_, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  std::optional<Texture> loaded = loadPngFile(path_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels(), original.pixels());
}

TEST_F(PngFileTest, MissingOrEmptyFileGivesNothing) {
  EXPECT_FALSE(loadPngFile(path_));
  // Opening the stream creates the file and nothing is written to it, so the next load sees zero
  // bytes. The last check passes a directory instead of a file.
  std::ofstream(path_, std::ios::binary).flush();
  EXPECT_FALSE(loadPngFile(path_));
  EXPECT_FALSE(loadPngFile(std::filesystem::temp_directory_path().string()));
}

}  // namespace
}  // namespace pimble
