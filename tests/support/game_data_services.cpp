/*
 * Fills in an engine's registry, scenes and assets, leaving the other services at their defaults.
 */
#include "support/game_data_services.h"

#include <memory>

#include "app/runner/game_setup.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/scene_loader.h"
#include "device/sdl/svg_decoder.h"

namespace pimble::testing {

EngineServices gameDataServices() {
  // Built on the first call and reused afterwards, with the SVG decoder added before the library
  // is handed out.
  static const std::shared_ptr<AssetLibrary> assets = [] {
    auto library = std::make_shared<AssetLibrary>(PIMBLE_GAME_DATA_DIR);
    addSvgDecoder(*library);
    return library;
  }();
  return gameDataServices(assets);
}

EngineServices gameDataServices(std::shared_ptr<AssetLibrary> assets) {
  EngineServices s;
  s.registry = makeGameRegistry();
  s.scenes = std::make_shared<DataSceneSource>(PIMBLE_GAME_DATA_DIR, assets);
  // Moved last, because the scene source above needs the same pointer.
  s.assets = std::move(assets);
  return s;
}

}  // namespace pimble::testing
