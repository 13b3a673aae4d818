// Decoded SVG pictures kept on disk: a later decode of the same bytes at the same size comes
// from the cache, and an entry that is damaged, cut off, of another picture or of another
// size is never trusted: the picture is rasterised again and the entry written anew.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "device/sdl/picture_cache.h"
#include "device/sdl/svg_decoder.h"
#include "engine/media/texture.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;

const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect x="0" y="0" width="20" height="20" fill="#FF0000"/>
  <rect x="20" y="0" width="20" height="20" fill="#0000FF"/>
</svg>)";

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

struct CacheFixture {
  testing::TempDir dir;
  PictureCache cache{dir.path / "cache"};
  std::string svg() const { return dir.file("p.svg"); }
  CacheFixture() { dir.write("p.svg", kPicture); }
  std::shared_ptr<Texture> decode(float ppu = 100) {
    std::string error;
    auto t = decodeSvgFile(svg(), ppu, error, &cache);
    EXPECT_TRUE(t) << error;
    return t;
  }
  // Puts a green picture of the right size in the cache in place of the real one, so a decode
  // that returns green came from the cache.
  void plantGreen(int w, int h) {
    Texture green(w, h);
    green.setPixels(std::vector<Rgba>(size_t(w) * size_t(h), Rgba{0, 255, 0, 255}));
    cache.store(kPicture, green);
  }
};

bool isGreen(const Texture& t) { return t.getPixel(0, 0) == Rgba{0, 255, 0, 255}; }

TEST(PictureCache, ALaterDecodeOfTheSameBytesAndSizeComesFromTheCache) {
  CacheFixture f;
  const auto fresh = f.decode();
  ASSERT_TRUE(fresh);
  ASSERT_TRUE(fs::exists(f.cache.entryPath(kPicture, 40, 20)));
  const auto again = f.decode();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixels(), fresh->pixels());
  f.plantGreen(40, 20);
  EXPECT_TRUE(isGreen(*f.decode()));
  // Another size is another entry: the larger picture is rasterised, not the green one scaled.
  const auto larger = f.decode(200);
  ASSERT_TRUE(larger);
  EXPECT_EQ(larger->width(), 80);
  EXPECT_FALSE(isGreen(*larger));
  // Other bytes are another picture, even at the same size.
  f.dir.write("p.svg", std::string(kPicture) + "\n");
  EXPECT_FALSE(isGreen(*f.decode()));
}

TEST(PictureCache, ADamagedEntryIsNeverTrustedAndIsRebuilt) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"a pixel changed", [](std::string& b) { b[b.size() - 3] ^= 0x40; }},
      {"cut off", [](std::string& b) { b.resize(b.size() - 5); }},
      {"bytes added", [](std::string& b) { b += "xyz"; }},
      {"only half a header", [](std::string& b) { b.resize(20); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"another format", [](std::string& b) { b[8] ^= 0x7f; }},
      {"another size in the header", [](std::string& b) { b[32] ^= 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CacheFixture f;
    const auto fresh = f.decode();
    ASSERT_TRUE(fresh);
    f.plantGreen(40, 20);
    const fs::path entry = f.cache.entryPath(kPicture, 40, 20);
    std::string bytes = readAll(entry);
    c.damage(bytes);
    writeAll(entry, bytes);
    const auto decoded = f.decode();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels(), fresh->pixels());
    EXPECT_EQ(f.cache.load(kPicture, 40, 20)->pixels(), fresh->pixels()) << "the entry is written anew";
  }
}

TEST(PictureCache, AFolderThatCannotBeWrittenOnlyCostsTime) {
  testing::TempDir dir;
  dir.write("p.svg", kPicture);
  dir.write("blocker", "a file where the folder should be");
  const PictureCache cache(dir.path / "blocker" / "pictures");
  std::string error;
  const auto t = decodeSvgFile(dir.file("p.svg"), 100, error, &cache);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->width(), 40);
}

// Pictures of one size and distinct contents, as many window sizes would leave behind.
Texture plainPicture(uint8_t shade) {
  Texture t(16, 16);
  t.setPixels(std::vector<Rgba>(256, Rgba{shade, shade, shade, 255}));
  return t;
}
std::string contentOf(char name) { return std::string("picture ") + name; }

TEST(PictureCache, KeepsWithinItsLimitDroppingTheLeastRecentlyUsedFirst) {
  testing::TempDir dir;
  const fs::path folder = dir.path / "pictures";
  PictureCache sizer(folder);
  sizer.store(contentOf('x'), plainPicture(1));
  const uint64_t entryBytes = fs::file_size(sizer.entryPath(contentOf('x'), 16, 16));
  fs::remove_all(folder);

  const PictureCache cache(folder, 3 * entryBytes);
  for (char name : {'a', 'b', 'c'}) cache.store(contentOf(name), plainPicture(uint8_t(name)));
  // Last used 30, 20 and 10 s ago; then a is used again.
  const auto now = fs::file_time_type::clock::now();
  for (const auto& [name, secondsAgo] : {std::pair{'a', 30}, {'b', 20}, {'c', 10}})
    fs::last_write_time(cache.entryPath(contentOf(name), 16, 16), now - std::chrono::seconds(secondsAgo));
  ASSERT_TRUE(cache.load(contentOf('a'), 16, 16));
  cache.store(contentOf('d'), plainPicture('d'));
  auto kept = [&](char name) { return fs::exists(cache.entryPath(contentOf(name), 16, 16)); };
  EXPECT_TRUE(kept('a')) << "used most recently but one";
  EXPECT_FALSE(kept('b')) << "the least recently used";
  EXPECT_TRUE(kept('c'));
  EXPECT_TRUE(kept('d'));

  // A cache opened on a folder an earlier run filled beyond the limit is trimmed at once.
  const PictureCache smaller(folder, entryBytes);
  smaller.trim();
  uint64_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder)) total += entry.file_size();
  EXPECT_LE(total, entryBytes);
  EXPECT_TRUE(kept('d')) << "the newest stays";
}

TEST(PictureCache, LivesInTheUsersCacheFolder) {
  EXPECT_EQ(userPictureCacheFolder("/x/cache", "/home/k"), fs::path("/x/cache/pimbletot/pictures"));
  EXPECT_EQ(userPictureCacheFolder(nullptr, "/home/k"), fs::path("/home/k/.cache/pimbletot/pictures"));
  EXPECT_EQ(userPictureCacheFolder("relative", "/home/k"), fs::path("/home/k/.cache/pimbletot/pictures"));
  EXPECT_EQ(userPictureCacheFolder("", nullptr), std::nullopt);
}

}  // namespace
}  // namespace pimble
