// One physics step with n solid objects and n triggers spread at a constant density (the area
// grows with n), every object drifting a little each step: with the grid the cost grows about
// linearly, testing every pair grows with the square.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bare_engine.h"
#include "engine/scene/engine.h"
#include "engine/setup/engine_components.h"
#include "engine/physics/physics2d.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"

namespace pimble {
namespace {

void physicsStep(benchmark::State& state, bool everyPair) {
  const int n = int(state.range(0));
  Engine engine(bareServices(3));
  engine.physics().setTestEveryPair(everyPair);
  Random random(11);
  const float side = std::sqrt(float(n)) * 1.5f;  // about one trigger and one object per 2.25 units²
  std::vector<Object*> objects;
  for (int i = 0; i < 2 * n; ++i) {
    Object& o = engine.createObject("o" + std::to_string(i));
    o.setLocalPosition({random.range(0.f, side), random.range(0.f, side), 0});
    if (i < n) {
      o.addComponent<BoxCollider2D>().size = {0.6f, 0.6f};
    } else {
      auto& c = o.addComponent<CircleCollider2D>();
      c.radius = 0.4f;
      c.isTrigger = true;
    }
    objects.push_back(&o);
  }
  engine.frame(0.02f);
  float phase = 0;
  for (auto _ : state) {
    phase += 0.1f;
    for (size_t i = 0; i < objects.size(); ++i) {
      const Vec3 p = objects[i]->localPosition();
      objects[i]->setLocalPosition({p.x + 0.01f * std::cos(phase + float(i)), p.y + 0.01f * std::sin(phase + float(i)), 0});
    }
    engine.frame(0.02f);
  }
  state.counters["contacts"] = double(engine.physics().contactCount());
}

void BM_PhysicsStepGrid(benchmark::State& state) { physicsStep(state, false); }
void BM_PhysicsStepEveryPair(benchmark::State& state) { physicsStep(state, true); }
BENCHMARK(BM_PhysicsStepGrid)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepEveryPair)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimble
