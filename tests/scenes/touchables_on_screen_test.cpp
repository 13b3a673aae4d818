// Everything a child can touch in a level lies where every screen shape shows it, and is drawn
// whole: tools, foods and buttons, and their pictures, inside the 6 x 10 frame (what crosses its
// edge is cut off there), and the controls anchored to the screen's edge (the home and next
// controls) inside the screen. Only anchored things move with the screen's shape, so the tallest
// phone shows every case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/runner/headless_services.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_anchor.h"
#include "engine/render/sprite.h"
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

// The world box of a picture as drawn.
Rect pictureBox(const SpriteRenderer& r) {
  const Sprite& s = *r.sprite;
  const Affine2 toWorld = r.object().localToWorld() * spriteToLocal(s, r.flipX, r.flipY);
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{s.rect.w, 0}, Vec2{0, s.rect.h}, Vec2{s.rect.w, s.rect.h}}) {
    const Vec2 p = toWorld.apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The pictures an object and its children draw.
template <class Fn>
void visitPictures(const Object& o, Fn&& fn) {
  if (!o.activeInHierarchy()) return;
  if (const auto* r = o.getComponent<SpriteRenderer>(); r && r->enabled() && r->sprite && r->color.a > 0) fn(*r);
  for (const auto& child : o.children()) visitPictures(*child, fn);
}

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
    // Its pictures too: what lies past the frame is cut off there.
    visitPictures(*o, [&](const SpriteRenderer& r) {
      const Rect box = pictureBox(r);
      EXPECT_TRUE(box.x >= within.x - kSlack && box.x + box.w <= within.x + within.w + kSlack &&
                  box.y >= within.y - kSlack && box.y + box.h <= within.y + within.h + kSlack)
          << r.object().path() << "'s picture reaches [" << box.x << ", " << box.x + box.w << "] x [" << box.y
          << ", " << box.y + box.h << "]";
    });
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
