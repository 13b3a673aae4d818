// Pictures made ahead of need: on the warmer's thread, or one a collect() without one; a
// picture let go of before its turn is never made.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "device/sdl/picture_warmer.h"
#include "engine/media/texture.h"

namespace pimble {
namespace {

std::shared_ptr<Texture> countedPicture(int& made) {
  return std::make_shared<Texture>(1, 1, [&made] {
    ++made;
    return std::vector<Rgba>{Rgba{9, 9, 9, 255}};
  });
}

TEST(PictureWarmer, WithoutAThreadEachCollectMakesOnePictureAndSkipsThoseLetGo) {
  int madeA = 0, madeB = 0, madeC = 0;
  auto a = countedPicture(madeA), b = countedPicture(madeB), c = countedPicture(madeC);
  PictureWarmer warmer(false);
  warmer.warm({a, b, c});
  b.reset();  // the scene let it go
  warmer.collect();
  EXPECT_EQ(madeA, 1);
  EXPECT_EQ(madeC, 0);
  warmer.collect();
  EXPECT_EQ(madeB, 0);
  EXPECT_EQ(madeC, 1);
  EXPECT_TRUE(warmer.idle());
}

TEST(PictureWarmer, ItsThreadMakesThePicturesAndHandsThemBack) {
  std::vector<int> made(20, 0);
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int& m : made) pictures.push_back(countedPicture(m));
  PictureWarmer warmer(true);
  warmer.warm(pictures);
  for (int i = 0; i < 2000 && !warmer.idle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(warmer.idle());
  warmer.collect();
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_TRUE(pictures[i]->pixelsMade()) << i;
    EXPECT_EQ(pictures[i].use_count(), 1) << "given back on this thread";
    EXPECT_EQ(made[i], 1);
  }
}

}  // namespace
}  // namespace pimble
