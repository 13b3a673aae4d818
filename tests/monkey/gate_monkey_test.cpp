// A small child at the grown-up gate: on the home screen, the gate is brought up again and again
// and each time a child's hands (support/child_hands.h: taps, drags, long holds, palms, mashing,
// half of them aimed at the gate's own buttons) play on it until it goes, through the same input
// path a finger takes. Between two gates a minute of real time passes, so every gate starts
// unlocked: what is measured is how often one gate lets a child through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>

#include "app/runner/game_setup.h"
#include "app/runner/input_player.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/scene_loader.h"
#include "engine/gate/parental_gate.h"
#include "engine/net/http.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/object.h"
#include "engine/services/device_services.h"
#include "device/sdl/svg_decoder.h"
#include "support/child_hands.h"

namespace pimble {
namespace {

constexpr const char* kAddress = "market://details?id=another.game";
constexpr float kFrame = 1.f / 30;
constexpr double kLongestGate = 180;  // seconds a child is left at one gate, at most

std::unique_ptr<Engine> homeWithGate() {
  EngineServices s;
  s.registry = makeGameRegistry();
  s.assets = std::make_shared<AssetLibrary>(PIMBLE_GAME_DATA_DIR);
  addSvgDecoder(*s.assets);
  s.scenes = std::make_shared<DataSceneSource>(PIMBLE_GAME_DATA_DIR, s.assets);
  std::string error;
  s.texts = std::make_shared<const TextTable>(readTexts(PIMBLE_GAME_DATA_DIR, "en", error));
  auto http = std::make_unique<HttpClient>();
  http->setOffline(true);
  s.http = std::move(http);
  s.device = std::make_unique<RecordingDevice>(true);
  s.parentalGate = true;
  s.seed = 11;
  auto engine = std::make_unique<Engine>(std::move(s));
  engine->loadSceneNow("Home");
  for (int f = 0; f < 10; ++f) engine->frame(1.f / 60);
  return engine;
}

// What looks like a button on the gate: everything with a collider but the shade behind it.
std::vector<Vec2> buttonsOf(const Object& gate) {
  std::vector<Vec2> found;
  std::function<void(const Object&)> walk = [&](const Object& o) {
    if (o.activeInHierarchy() && o.name() != "Shade")
      for (const auto& c : o.components())
        if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->enabled())
          found.push_back(o.position().xy());
    for (const auto& child : o.children()) walk(*child);
  };
  walk(gate);
  return found;
}

int encounters() {
  const char* wanted = std::getenv("PIMBLE_GATE_ENCOUNTERS");
  const int n = wanted ? std::atoi(wanted) : 0;
  return n > 0 ? n : 10000;
}

TEST(GateMonkey, AChildPassesAtMostOneGateInTenThousand) {
  auto engine = homeWithGate();
  ASSERT_EQ(engine->sceneName(), "Home");
  testing::ChildHands hands(20261231);
  const int n = encounters();
  std::map<std::string, int> outcomes;
  double childSeconds = 0;
  for (int i = 0; i < n; ++i) {
    engine->frame(61);  // a minute of real time: no lock is left from the gate before
    engine->openUrl(kAddress);
    engine->frame(kFrame);
    double now = 0, free = 0.2;
    std::vector<std::unique_ptr<InputPlayer>> players;
    while (engine->gate().showing() && now < kLongestGate) {
      if (now >= free) {
        double end = now;
        const Object* gate = engine->gate().overlay();
        players.push_back(std::make_unique<InputPlayer>(hands.next(now, gate ? buttonsOf(*gate) : std::vector<Vec2>{}, end)));
        free = end + hands.pause();
      }
      for (auto& player : players) player->feed(*engine, now);
      std::erase_if(players, [](const auto& p) { return p->finished(); });
      engine->frame(kFrame);
      now += kFrame;
    }
    childSeconds += now;
    if (engine->gate().showing()) engine->gate().close();
    // A finger still down when the gate went is lifted before the next one.
    engine->input().queuePointerUp({0, 0});
    engine->frame(kFrame);
    ++outcomes[engine->journal().gates.back().outcome];
  }
  std::cout << n << " gates, " << int(childSeconds / n) << " s of play at each on average:";
  for (const auto& [outcome, count] : outcomes) std::cout << " " << outcome << " " << count;
  std::cout << "\n";
  EXPECT_LE(outcomes["passed"] * 10000, n) << "passed " << outcomes["passed"] << " of " << n;
}

}  // namespace
}  // namespace pimble
