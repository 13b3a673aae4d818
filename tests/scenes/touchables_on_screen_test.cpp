// Everything a child can touch in a level lies where every screen shape shows it: tools, foods and
// buttons inside the 6 x 10 frame, and the controls anchored to the screen's edge (the home and
// next controls) inside the screen. Only anchored things move with the screen's shape, so the
// tallest phone shows every case.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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

const char* const kLevels[] = {"Play0", "Play1", "Play1b", "Play2", "Play3", "Play4",
                               "Ready5", "Play5", "Play6", "Play7", "Play8"};

// A level two seconds in, on a screen of `width` x `height` pixels.
class Level {
 public:
  Level(const std::string& scene, int width, int height)
      : prefs_(fs::temp_directory_path() / ("pimble-screens-" + std::to_string(::getpid()) + ".txt")) {
    fs::remove(prefs_);
    RunOptions options;
    options.prefsFile = prefs_.string();
    options.offline = true;
    engine_ = std::make_unique<Engine>(makeHeadlessServices(options, PIMBLE_GAME_DATA_DIR));
    engine_->setScreenSize(width, height);
    engine_->loadSceneNow(scene);
    for (int i = 0; i < 120; ++i) engine_->frame(1.f / 60);
  }
  ~Level() { fs::remove(prefs_); }
  Engine& engine() { return *engine_; }

 private:
  fs::path prefs_;
  std::unique_ptr<Engine> engine_;
};

// Touchable things within the frame, or, anchored to the screen's edge, within the screen.
void expectTouchablesOnScreen(Engine& engine, int width, int height) {
  const Rect screen = mainCamera(engine)->screenView(width, height);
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
}

TEST(TouchablesOnScreen, InsideTheFrameOrTheScreenOnTheTallestPhone) {
  constexpr int kWidth = 1080, kHeight = 2400;
  for (const char* scene : kLevels) {
    SCOPED_TRACE(scene);
    Level level(scene, kWidth, kHeight);
    ASSERT_EQ(level.engine().sceneName(), scene);
    expectTouchablesOnScreen(level.engine(), kWidth, kHeight);
  }
}

}  // namespace
}  // namespace pimble
