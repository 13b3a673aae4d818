// The photo is the same picture in the window as headless: the wardrobe's photo camera drawn by
// SDL's renderer into its target and read back, against the engine's own software renderer.
#include <gtest/gtest.h>

#if PIMBLE_WINDOW
#include <cmath>
#include <sstream>

#include "app/frontend/game_window.h"
#include "app/runner/game_setup.h"
#include "photo/capture.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/engine.h"
#include "device/sdl/svg_decoder.h"
#include "engine/render/software_renderer.h"
#include "engine/media/texture.h"
#include "sdl_test_support.h"

namespace pimble {
namespace {

std::shared_ptr<Texture> photoOf(Engine& engine) {
  Object* button = engine.find("BtnCamera");
  if (!button || !button->getComponent<Capture>()) return nullptr;
  button->getComponent<Capture>()->onPointerDown();
  return button->getComponent<Capture>()->photo();
}

TEST(PhotoInTheWindow, MatchesTheHeadlessPhoto) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempDir home;
  RunOptions options;
  options.dataDir = PIMBLE_GAME_DATA_DIR;
  options.scene = "Play8";
  options.prefsFile = home.file("prefs.txt");
  options.offline = true;

  std::ostringstream log;
  std::string error;
  auto window = GameWindow::open(options, log, error);
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(window->step());
  const std::shared_ptr<Texture> shown = photoOf(window->engine());
  ASSERT_TRUE(shown);

  EngineServices services = makeGameServices(options, PIMBLE_GAME_DATA_DIR);
  addSvgDecoder(*services.assets);
  services.renderer = std::make_unique<SoftwareRenderer>();
  Engine headless(std::move(services));
  headless.loadSceneNow("Play8");
  headless.frame(1.f / 60);
  const std::shared_ptr<Texture> drawn = photoOf(headless);
  ASSERT_TRUE(drawn);

  ASSERT_EQ(shown->width(), drawn->width());
  ASSERT_EQ(shown->height(), drawn->height());
  double total = 0;
  size_t far = 0;
  const auto& a = shown->pixels();
  const auto& b = drawn->pixels();
  for (size_t i = 0; i < a.size(); ++i) {
    const int d = std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    total += d / 3.0;
    far += d > 3 * 64;
  }
  // Edges are smoothed a little differently; the picture is the same.
  EXPECT_LT(total / double(a.size()), 4.0);
  EXPECT_LT(double(far) / double(a.size()), 0.02);
  window.reset();
  headless.assets()->releaseEngine(headless);
}

}  // namespace
}  // namespace pimble
#endif
