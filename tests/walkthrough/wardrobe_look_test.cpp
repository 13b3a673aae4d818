// The wardrobe's look, measured on screenshot pixels: two runs that differ in one choice show
// that item where they differ. The crown is worn in the middle of the head, the balloon floats
// beside the head in front of it instead of behind it, and the photo takes in the hair's curl.
#include <cmath>
#include <fstream>
#include <sstream>

#include "walkthrough/wardrobe_checks.h"

namespace pimble::walkthrough {
namespace {

constexpr double kBabyX = -0.3;  // where the wardrobe stands the baby
constexpr int kWidth = 600, kHeight = 1000;

// The committed walkthrough with the tap at `at` sent to `x` instead (-2.0: the "nothing" slot).
std::string withTapMoved(Player& player, const std::string& at, double x, const std::string& name) {
  const std::string path = (player.folder() / (name + ".input")).string();
  std::ifstream in(inputFor("Play7"));
  std::ofstream out(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("at " + at + " tap ", 0) == 0) {
      std::istringstream words(line);
      std::string a, t, tap;
      double oldX = 0, y = 0;
      words >> a >> t >> tap >> oldX >> y;
      out << "at " << at << " tap " << x << " " << y << "\n";
    } else {
      out << line << "\n";
    }
  }
  return path;
}

Texture screenshot(Player& player, double seconds, const std::string& input, const std::string& name) {
  const std::string file = (player.folder() / (name + ".png")).string();
  player.play(seconds, input, "--screenshot '" + file + "'");
  std::optional<Texture> shot = loadPngFile(file);
  EXPECT_TRUE(shot) << file;
  return shot ? *shot : Texture(kWidth, kHeight);
}

struct Changed {
  int count = 0;
  double sumX = 0;
};

// The pixels that differ between the two shots and pass `keep`, in screen pixels from the left.
template <class Keep>
Changed changedPixels(const Texture& with, const Texture& without, Keep keep) {
  Changed c;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      const Rgba p = with.getPixel(x, y);
      if (p == without.getPixel(x, y) || !keep(p)) continue;
      ++c.count;
      c.sumX += x;
    }
  return c;
}

double worldX(double pixelX) { return pixelX / kWidth * 6 - 3; }

TEST(WardrobeLook, TheCrownIsWornInTheMiddleOfTheHead) {
  Player player("Play7");
  const Texture crown = screenshot(player, 15.4, inputFor("Play7"), "crown");
  const Texture bare = screenshot(player, 15.4, withTapMoved(player, "11.5", -2.0, "bare"), "bare");
  const auto gold = [](Rgba p) { return p.r > 200 && p.g > 160 && p.b < 140; };
  const Changed c = changedPixels(crown, bare, gold);
  ASSERT_GT(c.count, 1500) << "the crown shows";
  EXPECT_NEAR(worldX(c.sumX / c.count), kBabyX, 0.2);
}

TEST(WardrobeLook, TheBalloonFloatsBesideTheHeadInFrontOfIt) {
  Player player("Play7");
  const Texture balloon = screenshot(player, 21.9, inputFor("Play7"), "balloon");
  const Texture none = screenshot(player, 21.9, withTapMoved(player, "19.5", -2.0, "none"), "none");
  const auto red = [](Rgba p) { return p.r > 190 && p.g < 150 && p.b < 150; };
  EXPECT_GT(changedPixels(balloon, none, red).count, 5000) << "the whole balloon shows, not a sliver";
}

TEST(WardrobeLook, ThePhotoTakesInTheHairsCurl) {
  Player player("Play7");
  const json dump = player.play(30, "", picturesArgs(player));
  const auto photos = savedPhotos(dump, player);
  ASSERT_EQ(photos.size(), 1u);
  ASSERT_TRUE(photos[0]);
  const Texture& photo = *photos[0];
  int dark = 0;
  for (int x = 0; x < photo.width(); ++x)
    for (int row = 0; row < 3; ++row) {
      const Rgba p = photo.getPixel(x, photo.height() - 1 - row);  // the top rows
      dark += p.r < 130 && p.g < 100 && p.b < 90;
    }
  EXPECT_EQ(dark, 0) << "the outline of the hair runs off the top of the photo";
}

}  // namespace
}  // namespace pimble::walkthrough
