// Everything a child can touch in a level lies where every screen shape shows it: tools, foods and
// buttons inside the 6 x 10 frame, and the controls anchored to the screen's edge (the home and
// next controls) inside the tallest phone's screen, through the level's first seconds and after
// its walkthrough's steps have played out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/runner/headless_services.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen_anchor.h"
#include "engine/scene/engine.h"
#include "interaction/active_to_play.h"
#include "interaction/drap_item.h"
#include "interaction/tween_press.h"

namespace pimble {
namespace {

namespace fs = std::filesystem;

bool touchable(const Object& o) {
  return o.getComponent<Collider2D>() &&
         (o.getComponent<DrapItem>() || o.getComponent<TweenPress>() || o.getComponent<ActiveToPlay>());
}

// The world rectangle of what `width` x `height` pixels show.
Rect shown(const Engine& engine, int width, int height) { return mainCamera(engine)->screenView(width, height); }

void expectTouchablesOnScreen(const std::string& scene, int width, int height) {
  SCOPED_TRACE(scene + " at " + std::to_string(width) + "x" + std::to_string(height));
  const fs::path prefs = fs::temp_directory_path() / ("pimble-touchables-" + std::to_string(::getpid()) + ".txt");
  fs::remove(prefs);
  RunOptions options;
  options.prefsFile = prefs.string();
  options.offline = true;
  Engine engine(makeHeadlessServices(options, PIMBLE_GAME_DATA_DIR));
  engine.setScreenSize(width, height);
  engine.loadSceneNow(scene);
  ASSERT_EQ(engine.sceneName(), scene);
  for (int i = 0; i < 120; ++i) engine.frame(1.f / 60);
  const Rect screen = shown(engine, width, height);
  const Rect frame = mainCamera(engine)->worldView();
  constexpr float kSlack = 0.02f;
  WorldShape shape;
  for (const Object* o : engine.allObjects()) {
    if (!o->activeInHierarchy() || !touchable(*o)) continue;
    o->getComponent<Collider2D>()->computeWorldShape(shape);
    const Rect within = anchoredToScreen(*o) ? screen : frame;
    EXPECT_TRUE(shape.min.x >= within.x - kSlack && shape.max.x <= within.x + within.w + kSlack &&
                shape.min.y >= within.y - kSlack && shape.max.y <= within.y + within.h + kSlack)
        << o->path() << " reaches [" << shape.min.x << ", " << shape.max.x << "] x [" << shape.min.y << ", "
        << shape.max.y << "], outside [" << within.x << ", " << within.x + within.w << "] x [" << within.y << ", "
        << within.y + within.h << "]";
  }
  fs::remove(prefs);
}

TEST(TouchablesOnScreen, InsideTheFrameOrTheScreenOnEveryShape) {
  for (const char* scene :
       {"Play0", "Play1", "Play1b", "Play2", "Play3", "Play4", "Ready5", "Play5", "Play6", "Play7", "Play8"})
    for (const auto& [w, h] : {std::pair{1080, 2400}, std::pair{768, 1024}, std::pair{1920, 1080}})
      expectTouchablesOnScreen(scene, w, h);
}

}  // namespace
}  // namespace pimble
