// Every press button of the game's data rests at scale 1: the press animation's scales are
// absolute, so a button made smaller in the data would come back at full size after its first
// press. Art that should look smaller is drawn smaller, or a parent is scaled.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/runner/game_setup.h"
#include "interaction/tween_press.h"
#include "interaction/tween_press2.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/engine.h"
#include "engine/assets/scene_loader.h"
#include "device/sdl/svg_decoder.h"

namespace pimble {
namespace {

bool atOne(Vec3 s) { return std::fabs(s.x - 1) < 1e-4f && std::fabs(s.y - 1) < 1e-4f && std::fabs(s.z - 1) < 1e-4f; }

TEST(PressButtons, EveryPressButtonOfTheGameRestsAtScaleOne) {
  auto assets = std::make_shared<AssetLibrary>(PIMBLE_GAME_DATA_DIR);
  addSvgDecoder(*assets);
  EngineServices services;
  services.registry = makeGameRegistry();
  services.assets = assets;
  Engine engine(std::move(services));
  DataSceneSource scenes(PIMBLE_GAME_DATA_DIR, assets);
  int buttons = 0;
  for (const std::string& scene : scenes.sceneNames()) {
    std::vector<std::unique_ptr<Object>> roots;
    const std::vector<std::string> problems = scenes.buildScene(engine, scene, roots);
    ASSERT_TRUE(problems.empty()) << problems.front();
    std::function<void(const Object&)> visit = [&](const Object& o) {
      const char* kind = o.getComponent<TweenPress>() ? "TweenPress" : o.getComponent<TweenPress2>() ? "TweenPress2" : nullptr;
      if (kind) {
        ++buttons;
        const Vec3 s = o.localScale();
        EXPECT_TRUE(atOne(s)) << "scenes/" << scene << ".json: object \"" << o.path() << "\" (" << kind
                              << ", perhaps from a piece): scale [" << s.x << ", " << s.y << ", " << s.z
                              << "]: a press button rests at scale 1; size its art or scale a parent";
      }
      for (const auto& child : o.children()) visit(*child);
    };
    for (const auto& root : roots) visit(*root);
  }
  EXPECT_GT(buttons, 0) << "no press buttons found: is the data folder right?";
  assets->releaseEngine(engine);
}

}  // namespace
}  // namespace pimble
