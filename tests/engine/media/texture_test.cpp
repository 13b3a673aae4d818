/*
 * Checks how a texture stores pixels, tracks what changed and makes its pixels on demand. Writes
 * that alter a pixel grow a dirty rectangle, which takeDirtyRect hands out and clears, while apply
 * raises a version number separately. A texture can also be given a function that produces its
 * pixels later; those tests count the calls to see when it runs, when its result may be let go and
 * made again, and that two threads share one making.
 */
#include "engine/media/texture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/handle.h"

namespace pimble {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
// Half alpha, so a lost or forced alpha value shows up in the comparisons.
constexpr Rgba kBlue{0, 0, 255, 128};

TEST(TextureTest, StartsTransparentWithItsSize) {
  Texture texture(3, 2);
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 2);
  ASSERT_EQ(texture.pixels().size(), 6u);
  for (const Rgba& pixel : texture.pixels()) EXPECT_EQ(pixel, Rgba{});
  EXPECT_EQ(texture.version(), 0u);
  EXPECT_FALSE(texture.takeDirtyRect());
}

// A negative side counts as 0, so there are no pixels whatever the other side is. Reads then have
// no edge to clamp to and must give a transparent pixel, and writes must do nothing.
TEST(TextureTest, NegativeSizeGivesAnEmptyTextureThatReadsTransparent) {
  Texture texture(-4, 5);
  EXPECT_EQ(texture.width(), 0);
  EXPECT_TRUE(texture.pixels().empty());
  EXPECT_EQ(texture.getPixel(0, 0), Rgba{});
  texture.setPixel(0, 0, kRed);
  EXPECT_FALSE(texture.takeDirtyRect());
}

TEST(TextureTest, RowZeroIsTheBottomRowOfThePixelArray) {
  Texture texture(4, 3);
  texture.setPixel(1, 0, kRed);
  texture.setPixel(0, 2, kGreen);
  texture.setPixel(3, 1, kBlue);
  // Pixel (x, y) is at index y * width + x, so with a width of 4 the three writes land at 1, 8 and
  // 7.
  EXPECT_EQ(texture.pixels()[1], kRed);
  EXPECT_EQ(texture.pixels()[2 * 4 + 0], kGreen);
  EXPECT_EQ(texture.pixels()[1 * 4 + 3], kBlue);
  EXPECT_EQ(texture.getPixel(1, 0), kRed);
  EXPECT_EQ(texture.getPixel(0, 2), kGreen);
  EXPECT_EQ(texture.getPixel(3, 1), kBlue);
}

TEST(TextureTest, PixelArrayRoundTrips) {
  Texture texture(3, 2);
  std::vector<Rgba> pixels;
  for (uint8_t i = 0; i < 6; ++i)
    pixels.push_back({i, uint8_t(i * 2), uint8_t(i * 3), uint8_t(255 - i)});
  texture.setPixels(pixels);
  EXPECT_EQ(texture.pixels(), pixels);
  // The last of the six: 1 * 3 + 2 = 5.
  EXPECT_EQ(texture.getPixel(2, 1), pixels[5]);
}

TEST(TextureTest, PixelArrayOfTheWrongSizeIsIgnored) {
  Texture texture(3, 2);
  texture.setPixel(0, 0, kRed);
  // Clears the mark left by the write above, so that a rectangle found at the end could only come
  // from the refused arrays.
  texture.takeDirtyRect();
  // One pixel too few, then one too many, for the six needed. Neither may be copied even in part.
  texture.setPixels(std::vector<Rgba>(5, kGreen));
  texture.setPixels(std::vector<Rgba>(7, kGreen));
  EXPECT_EQ(texture.getPixel(0, 0), kRed);
  EXPECT_EQ(texture.getPixel(1, 0), Rgba{});
  EXPECT_FALSE(texture.takeDirtyRect());
}

TEST(TextureTest, ReadsOutsideAreClampedToTheNearestEdge) {
  Texture texture(3, 2);
  texture.setPixel(0, 0, kRed);    // bottom left
  texture.setPixel(2, 1, kGreen);  // top right
  texture.setPixel(2, 0, kBlue);   // bottom right
  struct Case {
    int x, y;
    Rgba expected;
  };
  // Each axis is clamped by itself: (99, -3) becomes (2, 0) and (5, 7) becomes (2, 1).
  const Case cases[] = {{-1, 0, kRed},   {-100, -100, kRed}, {5, 7, kGreen},
                        {2, 99, kGreen}, {99, 0, kBlue},     {99, -3, kBlue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " y=" << c.y);
    EXPECT_EQ(texture.getPixel(c.x, c.y), c.expected);
  }
}

TEST(TextureTest, WritesOutsideAreIgnored) {
  Texture texture(3, 2);
  // (3, 0) and (0, 2) are the first places past the right and top edges. Unlike reads, writes are
  // not clamped, or they would paint the border.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {100, 100}}) {
    texture.setPixel(x, y, kRed);
  }
  for (const Rgba& pixel : texture.pixels()) EXPECT_EQ(pixel, Rgba{});
  EXPECT_FALSE(texture.takeDirtyRect());
}

TEST(TextureTest, DirtyRectIsTheUnionOfChangesSinceLastTaken) {
  Texture texture(10, 8);
  texture.setPixel(2, 5, kRed);
  texture.setPixel(7, 1, kGreen);
  texture.setPixel(4, 3, kBlue);
  // The changes span columns 2 to 7 and rows 1 to 5, so the rectangle starts at (2, 1) and is 6
  // wide and 5 high.
  EXPECT_EQ(texture.takeDirtyRect(), (DirtyRect{2, 1, 6, 5}));
  EXPECT_FALSE(texture.takeDirtyRect());

  texture.setPixel(9, 7, kRed);
  // Only the new pixel counts, as taking the rectangle started a fresh one.
  EXPECT_EQ(texture.takeDirtyRect(), (DirtyRect{9, 7, 1, 1}));
}

TEST(TextureTest, WritingTheSameColourIsNoChange) {
  Texture texture(4, 4);
  texture.setPixel(1, 1, kRed);
  texture.takeDirtyRect();
  texture.setPixel(1, 1, kRed);
  // A bulk write is compared pixel by pixel as well, so handing back the same content marks
  // nothing.
  texture.setPixels(texture.pixels());
  EXPECT_FALSE(texture.takeDirtyRect());
}

TEST(TextureTest, PixelArrayMarksOnlyTheAreaThatDiffers) {
  Texture texture(6, 5);
  std::vector<Rgba> pixels = texture.pixels();
  pixels[1 * 6 + 4] = kRed;    // (4, 1)
  pixels[3 * 6 + 2] = kGreen;  // (2, 3)
  texture.setPixels(pixels);
  // The two differing pixels are opposite corners: columns 2 to 4 and rows 1 to 3 give a 3 by 3
  // area, unchanged pixels inside it included.
  EXPECT_EQ(texture.takeDirtyRect(), (DirtyRect{2, 1, 3, 3}));
}

TEST(TextureTest, ApplyBumpsTheVersionAndLeavesTheDirtyRect) {
  Texture texture(4, 4);
  texture.setPixel(3, 3, kRed);
  EXPECT_EQ(texture.version(), 0u);
  texture.apply();
  texture.apply();
  // Each apply counts, even the second one with no write before it, while setPixel alone left the
  // version at 0.
  EXPECT_EQ(texture.version(), 2u);
  EXPECT_EQ(texture.takeDirtyRect(), (DirtyRect{3, 3, 1, 1}));
}

TEST(TextureTest, HandleSeesTheTextureGo) {
  auto texture = std::make_unique<Texture>(2, 2);
  Handle<Texture> handle(texture.get());
  EXPECT_EQ(handle.get(), texture.get());
  // The handle does not keep the texture alive. It turns empty when the texture is destroyed, so
  // it never points at freed memory.
  texture.reset();
  EXPECT_FALSE(handle);
}

// A picture made later: its size at once, its pixels made once, by whatever first needs them.
TEST(TextureMadeLater, KnowsItsSizeAtOnceAndMakesItsPixelsOnceWhenFirstNeeded) {
  int made = 0;
  // The function adds to made through a reference, so the count shows when it runs. Asking for the
  // size must leave it at 0.
  Texture t(2, 1, [&] {
    ++made;
    return std::vector<Rgba>{kRed, kGreen};
  });
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.height(), 1);
  EXPECT_FALSE(t.pixelsMade());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(t.getPixel(1, 0), kGreen);
  EXPECT_TRUE(t.pixelsMade());
  EXPECT_EQ(t.pixels().size(), 2u);
  t.setPixel(0, 0, kBlue);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(t.version(), 0u) << "making the pixels is no change of the game's";

  // Every way in makes them first: a write, a bulk write, a whole new array, a move.
  for (int way = 0; way < 4; ++way) {
    Texture w(2, 1, [] { return std::vector<Rgba>{kRed, kGreen}; });
    if (way == 0) w.setPixel(0, 0, kBlue);
    if (way == 1) w.mutablePixels()[0] = kBlue;
    if (way == 2) w.setPixels({kBlue, kGreen});
    if (way == 3) {
      // The move happens before any pixels exist, so the new texture has to be able to produce
      // them. The loop goes on from here, as w has been moved from and is not read again.
      Texture moved(std::move(w));
      EXPECT_EQ(moved.getPixel(1, 0), kGreen);
      continue;
    }
    EXPECT_EQ(w.getPixel(0, 0), kBlue) << way;
    // Way 0 and way 1 write only pixel (0, 0). Green here shows that the function ran before the
    // write; run later, it would have overwritten the blue.
    EXPECT_EQ(w.getPixel(1, 0), kGreen) << way << ": the rest as made";
  }

  // One pixel for a size of four: the result is dropped whole, so not even the red one is kept.
  Texture wrongSize(2, 2, [] { return std::vector<Rgba>{kRed}; });
  EXPECT_EQ(wrongSize.pixels(), std::vector<Rgba>(4, Rgba{})) << "anything but width × height: transparent";
}

// Pixels let go are made again when next needed, once: a picture made again keeps them. One the
// game wrote to, in any way, or that is not made later, keeps them.
TEST(TextureMadeLater, PixelsLetGoAreMadeAgainOnceAndAPictureTheGameWroteToKeepsThem) {
  int made = 0;
  Texture t(2, 1, [&] {
    ++made;
    return std::vector<Rgba>{kRed, kGreen};
  });
  EXPECT_FALSE(t.forgetPixels()) << "nothing made yet";
  t.makePixels();
  EXPECT_TRUE(t.forgetPixels());
  EXPECT_FALSE(t.pixelsMade());
  EXPECT_EQ(t.getPixel(1, 0), kGreen);
  // Once by makePixels and once more by the read after the pixels were let go.
  EXPECT_EQ(made, 2);
  EXPECT_FALSE(t.forgetPixels()) << "made again: kept";
  EXPECT_EQ(t.pixels().size(), 2u);

  for (int way = 0; way < 4; ++way) {
    Texture w(2, 1, [] { return std::vector<Rgba>{kRed, kGreen}; });
    if (way == 0) w.setPixel(0, 0, kRed);  // the same colour: still a write
    if (way == 1) w.mutablePixels();       // the pointer may be written through later
    if (way == 2) w.setPixels({kRed, kGreen});
    // The comma puts both calls under the one if. Here apply is what counts as the game's write,
    // although no pixel was touched.
    if (way == 3) w.makePixels(), w.apply();
    EXPECT_FALSE(w.forgetPixels()) << way;
    EXPECT_EQ(w.getPixel(1, 0), kGreen) << way;
  }
  // With no function to make them again, letting these pixels go would lose them.
  Texture plain(1, 1);
  EXPECT_FALSE(plain.forgetPixels());
}

TEST(TextureMadeLater, AThreadMakingThePixelsAndAReaderMeetOnOneMaking) {
  // Which thread gets there first differs from run to run, so the race is repeated to meet more
  // than one order.
  for (int trial = 0; trial < 50; ++trial) {
    // Atomic because the function may run on either thread.
    std::atomic<int> made{0};
    Texture t(64, 64, [&] {
      ++made;
      return std::vector<Rgba>(64 * 64, kRed);
    });
    std::thread maker([&] { t.makePixels(); });
    // May arrive before, during or after the other thread's making. In each case it must see
    // finished pixels; the last pixel is read, the one a half-filled array would most likely lack.
    EXPECT_EQ(t.getPixel(63, 63), kRed);
    // Joined before the count is read, and before the texture that the thread uses goes out of
    // scope.
    maker.join();
    EXPECT_EQ(made.load(), 1);
  }
}

}  // namespace
}  // namespace pimble
