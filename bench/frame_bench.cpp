// One frame of a busy scene: 200 objects, 50 colliders (some touching), sprites, updates,
// deferred calls and tweens, on the engine alone (no drawing).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bare_engine.h"
#include "engine/scene/engine.h"
#include "engine/setup/engine_components.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/registry.h"
#include "engine/render/sprite.h"
#include "engine/animation/tween.h"

namespace pimble {
namespace {

// Wanders in a small circle and pings itself now and then, like a care-scene effect.
class Wanderer : public Component {
 public:
  static void describe(ClassBuilder<Wanderer>& c) { c.method("Ping", &Wanderer::Ping); }
  void start() override { invokeRepeating("Ping", 0.1f, 0.25f); }
  void update() override {
    phase += engine().time().deltaTime;
    Vec3 p = object().localPosition();
    object().setLocalPosition({p.x + 0.01f * std::cos(phase), p.y + 0.01f * std::sin(phase), p.z});
  }
  void Ping() { ++pings; }
  void onTriggerStay2D(Collider2D&) override { ++contacts; }
  float phase = 0;
  int pings = 0, contacts = 0;
};

void BM_FrameOfBusyScene(benchmark::State& state) {
  auto registry = std::make_shared<Registry>();
  registry->add<Wanderer>("Wanderer");
  Engine engine(bareServices(7, registry));
  for (int i = 0; i < 200; ++i) {
    Object& o = engine.createObject("object" + std::to_string(i));
    o.setLocalPosition({float(i % 10) * 0.6f - 3, float(i / 10) * 0.5f - 5, 0});
    o.addComponent<SpriteRenderer>().sortingOrder = i;
    o.addComponent<Wanderer>();
    if (i % 4 == 0) {
      auto& box = o.addComponent<BoxCollider2D>();
      box.size = {1.5f, 1.5f};
      box.isTrigger = i % 8 == 0;
    }
  }
  for (int i = 0; i < 20; ++i)
    engine.tweens().moveLocal(*engine.allObjects()[size_t(i)], {0, 0, 0}, 1e6f, Ease::InOutSine);
  engine.frame(1 / 60.f);
  for (auto _ : state) engine.frame(1 / 60.f);
  state.counters["contacts"] = double(engine.physics().contactCount());
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimble
