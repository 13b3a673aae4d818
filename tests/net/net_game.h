#pragma once
// A game engine wired to a local HTTP server for the connectivity, promotion and policy tests:
// the build settings point "{server}" at the server, the probe lives at /probe, and the scenes
// come from tests/data/net_fixture.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/core/build_settings.h"
#include "engine/services/device_services.h"
#include "engine/net/http.h"
#include "engine/media/png.h"
#include "engine/storage/preferences.h"
#include "engine/assets/scene_loader.h"
#include "engine/media/texture.h"
#include "support/http_test_server.h"
#include "support/test_engine.h"

namespace pimble::net {

inline const std::string kFixtureDir = std::string(PIMBLE_TEST_DATA_DIR) + "/net_fixture";

// Sheet quarters in sheet order get these colours, so a test can tell which one a sprite shows.
inline const Rgba kQuarterColours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};

// A width x height PNG whose 2 x 2 quarters are filled with kQuarterColours (top-left,
// top-right, bottom-left, bottom-right); the odd last column or row stays transparent.
inline std::vector<uint8_t> iconSheetPng(int width = 8, int height = 8) {
  Texture t(width, height);
  for (int y = 0; y < height / 2 * 2; ++y)
    for (int x = 0; x < width / 2 * 2; ++x) {
      const bool top = y >= height / 2, right = x >= width / 2;
      t.setPixel(x, y, kQuarterColours[(top ? 0 : 2) + (right ? 1 : 0)]);
    }
  return encodePng(t);
}

inline std::vector<uint8_t> plainPng(int width, int height, Rgba colour = {9, 9, 9, 255}) {
  Texture t(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t.setPixel(x, y, colour);
  return encodePng(t);
}

struct NetGame {
  test::HttpTestServer server;
  std::unique_ptr<testing::TestEngine> game;
  RecordingDevice* device = nullptr;

  explicit NetGame(bool offline = false, uint64_t seed = 1, std::unique_ptr<PreferenceStore> prefs = nullptr) {
    server.serveText("/probe", "ok");
    EngineServices s;
    s.registry = makeGameRegistry();
    auto settings = std::make_shared<BuildSettings>();
    settings->set(BuildSettings::kServerKey, server.url(""));
    settings->set("probeAddress", "{server}/probe");
    settings->set("privacyAddress", "https://maker.example/privacy/");
    s.settings = settings;
    s.assets = std::make_shared<AssetLibrary>(kFixtureDir);
    s.scenes = std::make_shared<DataSceneSource>(kFixtureDir, s.assets);
    auto http = std::make_unique<HttpClient>();
    http->setOffline(offline);
    s.http = std::move(http);
    auto dev = std::make_unique<RecordingDevice>(true);
    device = dev.get();
    s.device = std::move(dev);
    s.seed = seed;
    s.preferences = std::move(prefs);
    game = std::make_unique<testing::TestEngine>(std::move(s));
  }

  Engine& engine() { return **game; }
  Object* find(const std::string& name) { return engine().find(name); }
  template <class T>
  T* component(const std::string& object) {
    Object* o = find(object);
    return o ? o->getComponent<T>() : nullptr;
  }

  // Delivers every download in flight without letting game time pass.
  void settle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      engine().frame(0);
      if (engine().http().pending() == 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < giveUp);
    ADD_FAILURE() << "downloads still in flight after 10 s";
  }
  // Runs `seconds` of game time in 1/60 s frames, delivering downloads after each frame, so
  // every answer arrives in the frame after its request.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
      engine().frame(1.f / 60);
      settle();
    }
  }
  void loadScene(const std::string& name) {
    engine().loadSceneNow(name);
    settle();
  }
  void pressBack() {
    engine().input().queueBack();
    engine().frame(0);
  }
};

}  // namespace pimble::net
