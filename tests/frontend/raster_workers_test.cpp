// Raster workers with no threads (a browser page without worker threads): each collect() draws
// one picture on the caller's own thread, pictures on screen first, stale densities passed over
// without drawing; waitIdle() draws everything that is left.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "device/sdl/raster_workers.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

TEST(RasterWorkersWithoutThreads, CollectDrawsOnePictureHereSoonFirstAndSkipsStaleDensities) {
  std::vector<std::string> drawn;
  std::vector<std::thread::id> drawnOn;
  RasterWorkers workers(0, [&](const std::string& file, float) {
    drawn.push_back(file);
    drawnOn.push_back(std::this_thread::get_id());
    return testing::solidTexture(2, 2, Rgba{10, 20, 30, 255});
  });
  workers.want(100);
  workers.ask({1, "ahead.svg", 100, 100, 2, 2}, false);
  workers.ask({2, "stale.svg", 50, 50, 2, 2}, true);
  workers.ask({3, "soon.svg", 100, 100, 2, 2}, true);

  std::vector<RasterWorkers::Done> done;
  workers.collect(done);
  ASSERT_EQ(drawn, std::vector<std::string>{"soon.svg"});
  EXPECT_EQ(drawnOn.front(), std::this_thread::get_id());
  ASSERT_EQ(done.size(), 2u);  // the stale one, passed over, then the one on screen
  EXPECT_TRUE(done[0].skipped);
  EXPECT_EQ(done[0].fileId, 2);
  EXPECT_EQ(done[1].fileId, 3);
  EXPECT_EQ(done[1].width, 2);
  EXPECT_TRUE(done[1].opaque);

  done.clear();
  workers.collect(done);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].fileId, 1);
  done.clear();
  workers.collect(done);
  EXPECT_TRUE(done.empty());
}

TEST(RasterWorkersWithoutThreads, WaitIdleDrawsEverythingLeft) {
  int calls = 0;
  RasterWorkers workers(0, [&](const std::string&, float) {
    ++calls;
    return testing::solidTexture(1, 1, Rgba{1, 2, 3, 4});
  });
  workers.want(100);
  for (int i = 0; i < 3; ++i) workers.ask({i, "p.svg", 100, 100, 1, 1}, i == 0);
  workers.waitIdle();
  std::vector<RasterWorkers::Done> done;
  workers.collect(done);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(done.size(), 3u);
}

// Collects what the threads draw as the game's thread does, a frame at a time, until `pictures`
// are in (or a hundred rounds have passed); how many came.
int collectEverything(RasterWorkers& workers, int pictures) {
  int collected = 0;
  for (int round = 0; round < 100 && collected < pictures; ++round) {
    std::vector<RasterWorkers::Done> done;
    workers.waitIdle();
    workers.collect(done);
    collected += int(done.size());
  }
  return collected;
}

// With a limit on what may wait to be collected, the threads stop there until it is collected.
TEST(RasterWorkersWithThreads, RunNoFurtherAheadOfCollectingThanTheHeldBytes) {
  std::atomic<int> calls{0};
  // 4 × 4 pictures are 64 bytes: one fills the limit.
  RasterWorkers workers(
      2,
      [&](const std::string&, float) {
        ++calls;
        return testing::solidTexture(4, 4, Rgba{1, 2, 3, 255});
      },
      64);
  workers.want(100);
  for (int i = 0; i < 6; ++i) workers.ask({i, "p.svg", 100, 100, 4, 4}, false);
  workers.waitIdle();
  EXPECT_LE(calls.load(), 2) << "at most one a thread once the limit is reached";
  const int collected = collectEverything(workers, 6);
  EXPECT_EQ(collected, 6) << "collecting makes room for the rest";
}

// Two pictures that would pass the limit while drawn side by side (each is held twice over
// while it is drawn) are drawn one at a time.
TEST(RasterWorkersWithThreads, PicturesTooLargeToDrawSideBySideWithinTheHeldBytesGoOneAtATime) {
  std::atomic<int> drawing{0}, most{0};
  // 16 × 16 pictures are 1024 bytes, 2048 while drawn: two at once would pass 3000.
  RasterWorkers workers(
      2,
      [&](const std::string&, float) {
        const int now = ++drawing;
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {}
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --drawing;
        return testing::solidTexture(16, 16, Rgba{1, 2, 3, 255});
      },
      3000);
  workers.want(100);
  for (int i = 0; i < 6; ++i) workers.ask({i, "p.svg", 100, 100, 16, 16}, false);
  const int collected = collectEverything(workers, 6);
  EXPECT_EQ(collected, 6);
  EXPECT_EQ(most.load(), 1);
}

}  // namespace
}  // namespace pimble
