// Screens of every shape, drawn from the game's own scenes by the headless runner: around the
// 6 x 10 unit frame each scene's background carries on, with no flat bars, no mirror image of
// the details the frame shows near its edge, and no prop cut off straight along the frame's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include "app/runner/command_line.h"
#include "app/runner/headless_runner.h"
#include "engine/media/png.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

struct Screen {
  int width, height;
};

// A strip of the screen beyond the frame, and the strip inside the frame it would mirror.
struct Band {
  const char* side;
  int x0, y0, x1, y1;  // beyond the frame, pixels, y down
  bool vertical;       // mirrored about a horizontal frame edge (top, bottom)
  int edge;            // the frame's edge: the mirror of row/column e - 1 - k is e + k
  int unit;            // pixels a world unit
};

class Picture {
 public:
  explicit Picture(Texture t) : t_(std::move(t)) {}
  int width() const { return t_.width(); }
  int height() const { return t_.height(); }
  Rgba at(int x, int y) const { return t_.getPixel(x, t_.height() - 1 - y); }  // y down

 private:
  Texture t_;
};

int difference(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Whether a pixel is part of a detail: an outline or a shape's edge, not a smooth fill.
bool detail(const Picture& p, int x, int y) {
  if (x + 1 >= p.width() || y + 1 >= p.height()) return false;
  return difference(p.at(x, y), p.at(x + 1, y)) + difference(p.at(x, y), p.at(x, y + 1)) > 60;
}

std::vector<Band> bandsBeyond(const Screen& s) {
  // The frame as the camera centres it: the largest 0.6-aspect rectangle that fits.
  int fw = s.width, fh = int(std::lround(s.width / 0.6));
  if (fh > s.height) fh = s.height, fw = int(std::lround(s.height * 0.6));
  const int fx = (s.width - fw) / 2, fy = (s.height - fh) / 2;
  std::vector<Band> bands;
  bands.reserve(4);
  if (fy >= 8) {
    bands.push_back({"top", fx, 0, fx + fw, fy, true, fy, fh / 10});
    bands.push_back({"bottom", fx, fy + fh, fx + fw, s.height, true, fy + fh, fh / 10});
  }
  if (fx >= 8) {
    bands.push_back({"left", 0, fy, fx, fy + fh, false, fx, fh / 10});
    bands.push_back({"right", fx + fw, fy, s.width, fy + fh, false, fx + fw, fh / 10});
  }
  return bands;
}

// The longest run of pixels along the band's frame edge where the picture steps sharply from
// the frame's last pixel to the first one beyond it while staying smooth on each side: a
// picture cut off by the frame rather than ending in its own outline.
int longestCutAlong(const Picture& p, const Band& b) {
  const bool before = b.side == std::string("top") || b.side == std::string("left");
  const int outside = before ? b.edge - 1 : b.edge, inside = before ? b.edge : b.edge - 1;
  const int step = before ? -1 : 1;  // from inside outwards
  const int from = b.vertical ? b.x0 : b.y0, to = b.vertical ? b.x1 : b.y1;
  auto at = [&](int across, int along) { return b.vertical ? p.at(along, across) : p.at(across, along); };
  int run = 0, longest = 0;
  for (int along = from; along < to; ++along) {
    const Rgba in = at(inside, along), out = at(outside, along);
    const bool cut = difference(in, out) > 60 && difference(in, at(inside - step, along)) < 24 &&
                     difference(out, at(outside + step, along)) < 24;
    run = cut ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

class ScreenShapes : public ::testing::TestWithParam<const char*> {
 protected:
  std::optional<Picture> shoot(const std::string& scene, const Screen& s) {
    const std::string shot = dir.file(scene + ".png");
    std::vector<std::string> args{"pimbletot", "--headless", "--network", "offline", "--data", PIMBLE_GAME_DATA_DIR,
                                  "--prefs", dir.file("prefs.txt"), "--scene", scene, "--seconds", "0.5",
                                  "--size", std::to_string(s.width) + "x" + std::to_string(s.height),
                                  "--screenshot", shot};
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::string error;
    auto options = parseCommandLine(int(argv.size()), argv.data(), error);
    if (!options) {
      ADD_FAILURE() << error;
      return std::nullopt;
    }
    std::ostringstream out, err;
    if (runHeadless(*options, out, err) != 0) {
      ADD_FAILURE() << err.str();
      return std::nullopt;
    }
    std::optional<Texture> t = loadPngFile(shot);
    if (!t) return std::nullopt;
    return Picture(std::move(*t));
  }
  testing::TempDir dir;
};

TEST_P(ScreenShapes, TheBackgroundCarriesOnAroundTheFrameWithoutBarsOrMirrors) {
  const char* scene = GetParam();
  for (const Screen s : {Screen{600, 1000}, Screen{1080, 2400}, Screen{768, 1024}, Screen{1920, 1080}}) {
    SCOPED_TRACE(std::string(scene) + " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
    const std::optional<Picture> p = shoot(scene, s);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->width(), s.width);
    for (const Band& b : bandsBeyond(s)) {
      SCOPED_TRACE(b.side);
      // Not a bar: many colours, none of them covering nearly all of the band.
      std::map<uint32_t, int> colours;
      int pixels = 0;
      for (int y = b.y0; y < b.y1; y += 2)
        for (int x = b.x0; x < b.x1; x += 2, ++pixels) {
          const Rgba c = p->at(x, y);
          ++colours[uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b];
        }
      int most = 0;
      for (const auto& [colour, count] : colours) most = std::max(most, count);
      EXPECT_GE(colours.size(), 16u);
      EXPECT_LT(most, pixels * 9 / 10);
      // Not a mirror: the details inside the frame near its edge are not found again at
      // their mirror image beyond it.
      int details = 0, mirrored = 0;
      const int depth = b.vertical ? b.y1 - b.y0 : b.x1 - b.x0;
      for (int k = 0; k < depth; ++k)
        for (int along = b.vertical ? b.x0 : b.y0; along < (b.vertical ? b.x1 : b.y1); ++along) {
          const bool before = b.side == std::string("top") || b.side == std::string("left");
          const int inside = before ? b.edge + k : b.edge - 1 - k, outside = before ? b.edge - 1 - k : b.edge + k;
          const int ix = b.vertical ? along : inside, iy = b.vertical ? inside : along;
          const int ox = b.vertical ? along : outside, oy = b.vertical ? outside : along;
          if (!detail(*p, ix, iy)) continue;
          ++details;
          if (difference(p->at(ix, iy), p->at(ox, oy)) <= 9) ++mirrored;
        }
      if (details >= 100) {
        EXPECT_LT(mirrored, details / 2) << mirrored << " of " << details << " details mirrored";
      }
      // Not cut: a picture that stops exactly at the frame's side, smooth on either side of a
      // sharp step there, for more than a tenth of a unit along it.
      const int run = longestCutAlong(*p, b);
      EXPECT_LT(run, b.unit / 10) << "a straight cut " << run << " pixels long along the frame's side";
    }
  }
}

// Every scene a child plays or chooses in (the loading screens' clouds meet the frame's foot in a
// line of their own that the cut check would take for a cut).
INSTANTIATE_TEST_SUITE_P(Scenes, ScreenShapes,
                         ::testing::Values("Home", "SelectChar", "SelectLevel", "Play1", "Play1b", "Play2", "Play3", "Play0",
                                           "Play4", "Ready5", "Play5", "Play6", "Play7", "Play8"));

}  // namespace
}  // namespace pimble
