#pragma once
// The game's engine for fuzz targets: the game's classes and data, no network, preferences in
// memory, a recording device. Pictures and sounds stay cached between inputs.
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/engine.h"
#include "engine/net/http.h"
#include "engine/scene/input.h"
#include "engine/assets/scene_loader.h"
#include "device/sdl/svg_decoder.h"

namespace pimble::fuzz {

// `dataDir` holds the scenes; the game's own data folder unless a target brings its own.
inline std::unique_ptr<Engine> makeGame(const std::string& dataDir = PIMBLE_GAME_DATA_DIR) {
  static const std::shared_ptr<Registry> registry = makeGameRegistry();
  static std::shared_ptr<AssetLibrary> assets;
  static std::string assetsDir;
  if (!assets || assetsDir != dataDir) {
    assets = std::make_shared<AssetLibrary>(dataDir);
    addSvgDecoder(*assets);
    assetsDir = dataDir;
  }
  EngineServices s;
  s.registry = registry;
  s.assets = assets;
  s.scenes = std::make_shared<DataSceneSource>(dataDir, assets);
  auto http = std::make_unique<HttpClient>();
  http->setOffline(true);
  s.http = std::move(http);
  s.seed = 1;
  auto engine = std::make_unique<Engine>(std::move(s));
  engine->setScreenSize(600, 1000);
  return engine;
}

// Frames with pointer presses, moves and releases anywhere on the screen and now and then the
// back key, chosen by `seed`.
inline void playNoisyFrames(Engine& engine, uint64_t seed, int frames) {
  std::mt19937_64 random(seed);
  bool down = false;
  for (int i = 0; i < frames; ++i) {
    const Vec2 at{float(random() % 700) - 50, float(random() % 1100) - 50};  // a little past the edges too
    switch (random() % 6) {
      case 0: engine.input().queuePointerDown(at); down = true; break;
      case 1: if (down) engine.input().queuePointerMove(at); break;
      case 2: engine.input().queuePointerUp(at); down = false; break;
      case 3: if (random() % 4 == 0) engine.input().queueBack(); break;
      default: break;
    }
    engine.frame(1.f / 30);
  }
}

}  // namespace pimble::fuzz
